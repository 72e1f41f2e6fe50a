# Configures the project beside this file, which adds this build with add_subdirectory, builds
# only its program and runs it. Without tests and benchmarks, only the libraries it links build.
#   cmake -DSOURCE_DIR=<this project> -DWORK_DIR=<a folder> -DCXX=<compiler> -P check_included_build.cmake

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${what} failed (${result}):\n${output}")
  endif()
  set(output "${output}" PARENT_SCOPE)
endfunction()

set(launcher "")
find_program(CCACHE ccache)
if(CCACHE)
  set(launcher -DCMAKE_CXX_COMPILER_LAUNCHER=${CCACHE})
endif()

get_filename_component(here "${CMAKE_CURRENT_LIST_FILE}" DIRECTORY)
run("Configuring the including project" ${CMAKE_COMMAND} -S ${here} -B ${WORK_DIR} -G Ninja
    -DCMAKE_CXX_COMPILER=${CXX} -DSPYGLADE_SOURCE_DIR=${SOURCE_DIR} ${launcher})
run("Building the including project" ${CMAKE_COMMAND} --build ${WORK_DIR} --target including_app)
run("Running its program" ${WORK_DIR}/including_app)

string(FIND "${output}" "stored 42\ngenerated ${WORK_DIR}/spyglade/generated/Resources\n" found)
if(NOT found EQUAL 0)
  message(FATAL_ERROR "The program's output is not what the included build should give:\n${output}")
endif()
if(EXISTS ${WORK_DIR}/spyglade/tests OR EXISTS ${WORK_DIR}/spyglade/bench)
  message(FATAL_ERROR "The included build made its tests or benchmarks")
endif()
message(STATUS "The including project built and ran:\n${output}")
