#pragma once
// The drawings of the last repaint pass, in the order they were made (later ones on top), with
// their texts in one buffer. Clearing keeps the capacity, so a pass that draws what the last one
// did allocates nothing.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/imgui/GuiCommand.h"

namespace Platform::Imgui {

class GuiCommandList {
public:
    void Clear();
    void Add(GuiCommand command, std::string_view text);

    std::span<const GuiCommand> Commands() const { return _commands; }
    std::string_view TextOf(const GuiCommand& command) const;
    bool Empty() const { return _commands.empty(); }

    // A digest of what the list draws, to tell whether a repaint changed the picture.
    std::uint64_t Digest() const;

private:
    std::vector<GuiCommand> _commands;
    std::string _text;
};

}  // namespace Platform::Imgui
