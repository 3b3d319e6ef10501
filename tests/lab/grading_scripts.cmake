# Every shipped lab has a grading script beside it (labs/NAME.grade) that
# checks what its exercise asks for: each grading/*.solve script solves an
# exercise as its text says and saves the lab under solved/NAME/; the folder
# solved/NAME, which also holds the unsolved lab as "start", is then graded
# with labs/NAME.grade, and the output must equal grading/NAME.out.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program)
file(COPY ${SOURCE}/labs DESTINATION ${WORK})
file(GLOB labs RELATIVE ${SOURCE}/labs ${SOURCE}/labs/*)
list(FILTER labs EXCLUDE REGEX "\\.grade$")
foreach(name ${labs})
    if(NOT EXISTS ${SOURCE}/labs/${name}.grade)
        message(FATAL_ERROR "labs/${name} has no grading script labs/${name}.grade")
    endif()
    file(MAKE_DIRECTORY ${WORK}/solved/${name})
    file(COPY_FILE ${SOURCE}/labs/${name} ${WORK}/solved/${name}/start)
endforeach()
file(GLOB solutions ${SOURCE}/tests/lab/grading/*.solve)
foreach(solution ${solutions})
    execute_process(COMMAND ${RUNNER} --dir program ${solution}
        WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${solution} failed (${status}):\n${errors}")
    endif()
endforeach()
set(failures "")
foreach(name ${labs})
    execute_process(COMMAND ${RUNNER} --grade solved/${name} labs/${name}.grade
        WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE actual ERROR_VARIABLE errors
        RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "grading ${name}: status ${status}\n${errors}")
    endif()
    file(WRITE ${WORK}/${name}.out "${actual}")
    file(READ ${SOURCE}/tests/lab/grading/${name}.out expected)
    if(NOT actual STREQUAL expected)
        execute_process(COMMAND diff -u ${SOURCE}/tests/lab/grading/${name}.out ${WORK}/${name}.out
            OUTPUT_VARIABLE difference)
        string(APPEND failures "${difference}")
    endif()
endforeach()
if(failures)
    message(FATAL_ERROR "grading output differs:\n${failures}")
endif()
