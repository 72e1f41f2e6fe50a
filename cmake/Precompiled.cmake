# Headers nearly every source file reads, parsed once per target instead of once per file: a
# large share of a clean build's time. SPYGLADE_PRECOMPILED_HEADERS=OFF turns it off.
option(SPYGLADE_PRECOMPILED_HEADERS "Precompile the common headers of each target" ON)

set(SPYGLADE_COMMON_HEADERS
  <algorithm> <array> <atomic> <chrono> <cstdint> <exception> <filesystem> <functional> <map>
  <memory> <mutex> <optional> <span> <string> <string_view> <unordered_map> <utility> <vector>
  <fmt/format.h>)

# spyglade_precompile(target [extra headers...])
function(spyglade_precompile target)
  if(SPYGLADE_PRECOMPILED_HEADERS)
    target_precompile_headers(${target} PRIVATE ${SPYGLADE_COMMON_HEADERS} ${ARGN})
  endif()
endfunction()
