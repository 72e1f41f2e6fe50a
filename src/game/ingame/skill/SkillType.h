#pragma once
// The two skills of a level.

namespace ZuvodoRazidav::InGame::Skill {

enum class SkillType { Hint = 0, Compass = 1 };

}  // namespace ZuvodoRazidav::InGame::Skill
