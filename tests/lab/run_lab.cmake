# Runs one lab script and compares its standard output with the expected file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${SCRIPT} head LIMIT 64)
set(expected_status 0)
if(head MATCHES "^; exit ([0-9]+)")
    set(expected_status ${CMAKE_MATCH_1})
endif()
execute_process(
    COMMAND ${RUNNER} ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
file(WRITE ${WORK}/actual.out "${actual}")
file(READ ${EXPECTED} expected)
if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.out OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
