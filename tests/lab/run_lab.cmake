# Runs one lab script and compares its standard output with the expected file.
# Files in NAME.files/ and the shipped labs/ folder are copied into the working folder first; when they hold
# a folder "program", the run uses it as its program folder (--dir). The
# working folder's path is written as $WORK in the output. A line "; options
# ..." near the top of the script gives further command-line options.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
get_filename_component(script_dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WE)
# The shipped exercise labs, as scripts load them: menu N3 labs/NAME.
if(DEFINED LABS)
    file(COPY ${LABS} DESTINATION ${WORK})
endif()
if(IS_DIRECTORY ${script_dir}/${name}.files)
    file(COPY ${script_dir}/${name}.files/ DESTINATION ${WORK})
endif()
set(arguments "")
if(IS_DIRECTORY ${WORK}/program)
    set(arguments --dir program)
endif()

file(READ ${SCRIPT} head LIMIT 256)
set(expected_status 0)
if(head MATCHES "^; exit ([0-9]+)")
    set(expected_status ${CMAKE_MATCH_1})
endif()
# A line "; options ..." among the first lines adds command-line options.
if(head MATCHES "(^|\n); options ([^\n]*)")
    separate_arguments(options UNIX_COMMAND "${CMAKE_MATCH_2}")
    list(APPEND arguments ${options})
endif()
execute_process(
    COMMAND ${RUNNER} ${arguments} ${SCRIPT}
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
string(REPLACE "${WORK}" "$WORK" actual "${actual}")
file(WRITE ${WORK}/actual.out "${actual}")
file(READ ${EXPECTED} expected)
if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "exit status ${status}, expected ${expected_status}\n${errors}")
endif()
if(NOT actual STREQUAL expected)
    execute_process(COMMAND diff -u ${EXPECTED} ${WORK}/actual.out OUTPUT_VARIABLE difference)
    message(FATAL_ERROR "output differs from ${EXPECTED}:\n${difference}")
endif()
