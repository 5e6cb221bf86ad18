# `trevolo script` end to end: dumps on stdout, a bad line gives one error line and exit 2.
set(script ${WORK}/command-check.script)
file(WRITE ${script} "wait 1\n# a comment\ndump\ndump\n")
execute_process(COMMAND ${TREVOLO} script ${script} --seed 5 RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "good script: exit ${rc}: ${err}")
endif()
string(REGEX MATCHALL "\\{\"[^\n]*\n" dumps "${out}")
list(LENGTH dumps count)
if(NOT count EQUAL 2 OR NOT out MATCHES "\"scene\":\"Game\"")
    message(FATAL_ERROR "good script: want two dumps of the game scene, got: ${out}")
endif()

file(WRITE ${script} "wait 1\ndump\ntap sideways\n")
execute_process(COMMAND ${TREVOLO} script ${script} RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "line 3" OR NOT out STREQUAL "")
    message(FATAL_ERROR "bad script: exit ${rc}, stderr ${err}, stdout ${out}")
endif()

execute_process(COMMAND ${TREVOLO} script ${WORK}/no-such.script RESULT_VARIABLE rc
                ERROR_VARIABLE err)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "missing script: exit ${rc}: ${err}")
endif()
