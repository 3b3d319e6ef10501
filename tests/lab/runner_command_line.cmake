# The runner's command line: status 2 belongs to bad script lines only; a bad
# option, a missing folder or an unreadable script is another failure (1).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_status expected)
    execute_process(COMMAND ${RUNNER} ${ARGN}
        WORKING_DIRECTORY ${WORK}
        INPUT_FILE ${WORK}/empty.lab
        OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL expected)
        message(FATAL_ERROR "pathwick-lab ${ARGN}: status ${status}, expected ${expected}\n${err}")
    endif()
    set(last_error "${err}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/empty.lab "")
file(WRITE ${WORK}/bad.lab "; a comment\n\nmenu N8\nfrobnicate\n")
file(MAKE_DIRECTORY ${WORK}/program)

expect_status(0)
expect_status(0 -)
expect_status(0 --dir program empty.lab)
expect_status(1 --frobnicate)
expect_status(1 empty.lab empty.lab)
expect_status(1 --dir)
expect_status(1 --dir no-such-folder empty.lab)
expect_status(1 no-such-script.lab)
expect_status(2 bad.lab)
if(NOT last_error STREQUAL "pathwick-lab: line 4: unknown directive 'frobnicate'\n")
    message(FATAL_ERROR "unexpected message: ${last_error}")
endif()

# The reason names the first bad argument, in the words of the contract.
function(expect_reason script reason)
    file(WRITE ${WORK}/reason.lab "menu N8\n${script}\n")
    expect_status(2 reason.lab)
    if(NOT last_error STREQUAL "pathwick-lab: line 2: ${reason}\n")
        message(FATAL_ERROR "${script}: unexpected message: ${last_error}")
    endif()
endfunction()
expect_reason("move ROA a b" "'a' is not a whole number")
expect_reason("release ROA 1 99999999" "'99999999' is out of range")
expect_reason("wait 1 2" "'wait' takes 1 argument")
expect_reason("close nothing" "there is no window 'nothing' to close")
