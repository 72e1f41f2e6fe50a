# The build's version-control texts, written at configure time as the text resources
# "kivo_git_hash", "kivo_git_branch" and "kivo_git_sync" into a folder of the build tree. Without
# git, or outside the project's own checkout, the files are removed, so the program reports
# "Unknown" instead of texts of an earlier configure.
#
# The folder reaches the program as SPYGLADE_GENERATED_RESOURCES_DIR, a public definition of the
# platform library (the default of EngineOptions::generatedResourcesPath): include this file after
# src/platform is added.

if(NOT TARGET platform)
  message(FATAL_ERROR "GitInfo.cmake needs the platform target: include it after add_subdirectory(src/platform)")
endif()

set(SPYGLADE_GENERATED_RESOURCES_DIR "${PROJECT_BINARY_DIR}/generated/Resources")
file(MAKE_DIRECTORY "${SPYGLADE_GENERATED_RESOURCES_DIR}")
target_compile_definitions(platform PUBLIC SPYGLADE_GENERATED_RESOURCES_DIR="${SPYGLADE_GENERATED_RESOURCES_DIR}")

find_package(Git QUIET)

# Runs git in the source folder; out_var is empty when git fails.
function(spyglade_git out_var)
  set(${out_var} "" PARENT_SCOPE)
  if(NOT GIT_FOUND)
    return()
  endif()
  execute_process(COMMAND "${GIT_EXECUTABLE}" --no-optional-locks ${ARGN}
                  WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}"
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_QUIET
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(result EQUAL 0)
    set(${out_var} "${output}" PARENT_SCOPE)
  endif()
endfunction()

# A checkout that encloses the source folder without being its own is not the project's history.
spyglade_git(git_top rev-parse --show-toplevel)
set(git_is_ours FALSE)
if(git_top)
  file(REAL_PATH "${git_top}" git_top_real)
  file(REAL_PATH "${PROJECT_SOURCE_DIR}" source_real)
  if(git_top_real STREQUAL source_real)
    set(git_is_ours TRUE)
  endif()
endif()

set(git_hash "")
set(git_branch "")
set(git_sync "")
if(git_is_ours)
  spyglade_git(git_hash rev-parse HEAD)
  spyglade_git(git_branch rev-parse --abbrev-ref HEAD)
  spyglade_git(git_date log -1 --format=%cI)
  spyglade_git(git_changes status --porcelain --untracked-files=no)
  if(git_date)
    if(git_changes)
      set(git_sync "${git_date} dirty")
    else()
      set(git_sync "${git_date} clean")
    endif()
  endif()

  # A commit or a checkout moves HEAD's log: configure again then, so the texts stay current.
  foreach(git_file HEAD logs/HEAD)
    spyglade_git(git_path rev-parse --path-format=absolute --git-path ${git_file})
    if(git_path AND EXISTS "${git_path}")
      set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_path}")
    endif()
  endforeach()
endif()

foreach(item hash branch sync)
  set(file "${SPYGLADE_GENERATED_RESOURCES_DIR}/kivo_git_${item}.txt")
  if(git_${item})
    file(WRITE "${file}" "${git_${item}}")
  else()
    file(REMOVE "${file}")
  endif()
endforeach()

if(git_hash)
  message(STATUS "Version-control texts: ${git_branch} ${git_hash} (${git_sync})")
else()
  message(STATUS "Version-control texts: none (no git checkout of this project); the program reports Unknown")
endif()
