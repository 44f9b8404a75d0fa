# Replays one recording made with the real game (kaldren --record) the way a developer given
# it would: kaldren-drive FILE, which plays it in a folder of its own and must end with
# status 0. With TAMPER=SLOT, that slot's saved value is altered first: the replay must then
# fail and name the slot with both values.
if(NOT DEFINED TAMPER)
  execute_process(COMMAND ${DRIVE} ${RECORDING} WORKING_DIRECTORY ${WORK}
                  OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE exit_code)
  if(NOT exit_code EQUAL 0)
    message(FATAL_ERROR "${RECORDING} did not replay (status ${exit_code}):\n${output}${errors}")
  endif()
  return()
endif()

file(READ ${RECORDING} text)
if(NOT text MATCHES "\nexpect-save ${TAMPER} (-?[0-9]+)\n")
  message(FATAL_ERROR "${RECORDING} keeps no ${TAMPER}")
endif()
set(recorded ${CMAKE_MATCH_1})
math(EXPR altered "${recorded} + 1")
string(REPLACE "\nexpect-save ${TAMPER} ${recorded}\n" "\nexpect-save ${TAMPER} ${altered}\n"
       text "${text}")
file(WRITE ${WORK}/tampered.drive "${text}")
execute_process(COMMAND ${DRIVE} ${WORK}/tampered.drive WORKING_DIRECTORY ${WORK}
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE exit_code)
set(wanted "the save file first differs at ${TAMPER}: expected ${altered}, found ${recorded}")
if(exit_code EQUAL 0 OR NOT output MATCHES "${wanted}")
  message(FATAL_ERROR "the altered recording was not refused at ${TAMPER} (status ${exit_code}):\n"
                      "${output}${errors}")
endif()
