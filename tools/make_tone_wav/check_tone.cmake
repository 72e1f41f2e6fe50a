# Runs make_tone_wav and checks the file it wrote: a RIFF/WAVE file of 16-bit mono PCM samples, as
# many as the length and rate ask for (44 header bytes + 2 bytes per sample).
# -DTOOL=<make_tone_wav> -DOUT=<file>
file(REMOVE ${OUT})
execute_process(COMMAND ${TOOL} 440 0.25 8000 ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "make_tone_wav failed with ${status}")
endif()
file(SIZE ${OUT} size)
if(NOT size EQUAL 4044)
  message(FATAL_ERROR "expected 4044 bytes (2000 samples), got ${size}")
endif()
file(READ ${OUT} header LIMIT 36 HEX)
string(SUBSTRING "${header}" 0 8 riff)
string(SUBSTRING "${header}" 16 8 wave)
string(SUBSTRING "${header}" 40 8 format)    # format tag 1 (PCM), 1 channel
string(SUBSTRING "${header}" 68 4 bits)      # 16 bits per sample
if(NOT riff STREQUAL "52494646" OR NOT wave STREQUAL "57415645" OR NOT format STREQUAL "01000100"
   OR NOT bits STREQUAL "1000")
  message(FATAL_ERROR "not a 16-bit PCM mono WAV header: ${header}")
endif()
