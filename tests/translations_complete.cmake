# Fails when the English translation lacks a text: lupdate reads the sources into a copy of
# the .ts, and any entry left unfinished (new, changed or never translated) or vanished
# (no longer in the sources) is reported. Run with -DLUPDATE, -DSRC, -DTS and -DWORK.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${TS} ${WORK}/check.ts)
execute_process(COMMAND ${LUPDATE} -locations none -target-language en_GB ${SRC} -ts ${WORK}/check.ts
                OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "lupdate failed:\n${output}\n${errors}")
endif()
file(READ ${WORK}/check.ts text)
string(REGEX MATCHALL "<source>[^<]*</source>[ \n]*<translation type=\"(unfinished|vanished|obsolete)\"[^<]*"
       faults "${text}")
if(faults)
  list(LENGTH faults count)
  string(REPLACE ";" "\n" listing "${faults}")
  message(FATAL_ERROR "${count} text(s) of ${TS} need work (scripts/update-translations, "
                      "then translate):\n${listing}")
endif()
