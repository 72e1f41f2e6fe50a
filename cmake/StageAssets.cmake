# Stages the read-only data folder: the files of assets/ and the generated packaged part
# (make_content's OUT/packaged), merged into DESTINATION, which holds nothing else afterwards.
#   cmake -DASSETS=<assets> -DPACKAGED=<content>/packaged -DDESTINATION=<folder> -P StageAssets.cmake
foreach(variable ASSETS PACKAGED DESTINATION)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "StageAssets.cmake needs -D${variable}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${DESTINATION}")
file(MAKE_DIRECTORY "${DESTINATION}")
file(COPY "${ASSETS}/" DESTINATION "${DESTINATION}")
file(COPY "${PACKAGED}/" DESTINATION "${DESTINATION}")
