# Three runs in one program folder: the first ends through the menu exit, the
# second through neither exit nor close box; "上次操作" in the second and the third
# run both bring back the lab of the first.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program)

function(run_script script expected)
    file(WRITE ${WORK}/run.lab "${script}")
    execute_process(COMMAND ${RUNNER} --dir program run.lab
        WORKING_DIRECTORY ${WORK}
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "status ${status}\n${err}")
    endif()
    if(NOT out STREQUAL expected)
        message(FATAL_ERROR "script:\n${script}\noutput:\n${out}\nexpected:\n${expected}")
    endif()
endfunction()

# The line after the exit is not run.
run_script("menu N8\nmenu N9\nclick ROAf0\nclick SWAf1\ndrag ROA 10 10\nmenu N6\nprint canvas\n" "")
if(EXISTS ${WORK}/program/sim.ini OR NOT EXISTS ${WORK}/program/simb.ini)
    message(FATAL_ERROR "the exit must leave simb.ini and no sim.ini")
endif()

run_script("print store ROA ROAf0 to\nmenu N5\nprint store ROA ROAf0 to\nprint store device 0\nwait 50\nprint links\nmenu N8\nclick ROBf0\nclick SWAf2\n"
"=== print store ROA ROAf0 to
<absent>
=== end
=== print store ROA ROAf0 to
SWAf1f
=== end
=== print store device 0
58,50*
=== end
=== print links
109,78 377,69
=== end
")

run_script("menu N5\nprint store ROB ROBf0 to\nprint store ROA ROAf0 to\nprint messages\n"
"=== print store ROB ROBf0 to
<absent>
=== end
=== print store ROA ROAf0 to
SWAf1f
=== end
=== print messages
=== end
")
