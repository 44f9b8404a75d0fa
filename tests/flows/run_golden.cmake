# Plays one golden driver script and compares what it prints, byte for byte, and its exit code.
# Set KALDREN_GOLDEN_UPDATE=1 in the environment to rewrite the expected output instead.
file(STRINGS ${SCRIPT} header LIMIT_COUNT 3)
set(save "")
set(expected_exit 0)
foreach(line IN LISTS header)
  if(line MATCHES "^# save: (.+)$")
    set(save "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^# exit: ([0-9]+)$")
    set(expected_exit "${CMAKE_MATCH_1}")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
if(save)
  file(COPY_FILE ${EXAMPLES}/${save} ${WORK}/qz_data)
endif()
if(NOT DEFINED SCALE)
  set(SCALE 1)
endif()
# The character the save file holds at the end is part of what the script must leave.
execute_process(COMMAND ${DRIVE} --save-dir ${WORK} --seed 1 --scale ${SCALE} --print-save
                        ${SCRIPT}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE exit_code)

if(DEFINED ENV{KALDREN_GOLDEN_UPDATE})
  # The 1x run writes; every scale must then print the same.
  if(NOT SCALE EQUAL 1)
    return()
  endif()
  file(WRITE ${EXPECTED} "${output}")
  message(STATUS "rewrote ${EXPECTED}")
  return()
endif()
file(READ ${EXPECTED} expected)
if(NOT exit_code STREQUAL expected_exit)
  message(FATAL_ERROR "exit code ${exit_code}, expected ${expected_exit}\n${output}\n${errors}")
endif()
if(NOT output STREQUAL expected)
  file(WRITE ${WORK}/actual.out "${output}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; got ${WORK}/actual.out:\n${output}")
endif()
# Qt may note its environment on standard error; a sanitizer report fails the run.
if(errors MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "sanitizer report:\n${errors}")
endif()
