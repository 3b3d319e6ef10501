# Grading mode's safety rules over a folder that tries everything: a name a
# spreadsheet would take for a formula, a name with a line break in it, a
# submission whose student deleted the router the script double-clicks, and
# entries that are no files at all (a folder, a pipe, a broken link, a link to
# a lab outside the folder). Then report paths that must be refused before
# anything runs, and the warning for a check right after a double-click.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program ${WORK}/subs/old ${WORK}/reports)
file(COPY ${SOURCE}/labs DESTINATION ${WORK})

# Sun deleted router C; the others handed in route3b as it comes.
file(WRITE ${WORK}/deleted.lab "menu N3 labs/route3b
press ROC 10 10 right ok
menu N4 Sun5.txt
")
execute_process(COMMAND ${RUNNER} --dir program deleted.lab
    WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "deleted.lab failed (${status}):\n${errors}")
endif()
file(COPY_FILE ${WORK}/Sun5.txt ${WORK}/subs/Sun5.txt)
# A name that would forge a line of the report if it were printed as it is.
file(COPY_FILE ${WORK}/Sun5.txt "${WORK}/subs/Wang7.txt\nLi23.txt")
file(COPY_FILE ${WORK}/labs/route3b "${WORK}/subs/=SUM(A1)7.txt")
file(COPY_FILE ${WORK}/labs/route3b ${WORK}/outside.txt)
file(CREATE_LINK ${WORK}/outside.txt ${WORK}/subs/elsewhere.txt SYMBOLIC)
file(CREATE_LINK nothing-here ${WORK}/subs/gone.txt SYMBOLIC)
execute_process(COMMAND mkfifo ${WORK}/subs/pipe ${WORK}/pipe RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "mkfifo failed")
endif()
file(REAL_PATH ${WORK}/outside.txt outside)

# The double-click on router C is line 4; the routing tick runs before the
# check after it, as the grading manual tells teachers to write.
file(WRITE ${WORK}/safety.grade "wait 2000
check ping PCA PCC yes
points 2
dblclick ROC
wait 2000
check ping PCB PCC yes
")
# The previous run's CSV, replaced whole.
file(WRITE ${WORK}/grades.csv "old\n")

execute_process(
    COMMAND ${RUNNER} --grade subs --csv grades.csv safety.grade
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
# A line that could not run is a failure of the run, though every file was graded.
if(NOT status EQUAL 1)
    message(FATAL_ERROR "status ${status}\n${out}${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/expect_lines.cmake)

# Deleting router C took host C's cable with it. The run of the files without it
# stops at the double-click: the check after it is not reached, counts as
# failed, and the total stays the script's.
set(no_cable "  FAIL check ping PCA PCC yes: 目标 PCC 没有连接网线")
set(stopped "  ERROR line 4: the image ROC is hidden")
expect_lines("standard output" "${out}"
    "=SUM(A1)7.txt 3/3"
    "Sun5.txt 0/3"
    "${no_cable}"
    "${stopped}"
    "Wang7.txt\\nLi23.txt 0/3"
    "${no_cable}"
    "${stopped}"
    "elsewhere.txt skipped: a link to ${outside}, outside the folder"
    "gone.txt skipped: a broken link"
    "old skipped: a folder"
    "pipe skipped: a pipe"
    "7 files, 0 refused, 4 skipped")
expect_lines("standard error" "${err}"
    "pathwick-lab: Sun5.txt: line 4: the image ROC is hidden"
    "pathwick-lab: Wang7.txt\\nLi23.txt: line 4: the image ROC is hidden")

string(SUBSTRING "${no_cable}" 2 -1 failed)
string(SUBSTRING "${stopped}" 2 -1 error)
file(READ ${WORK}/grades.csv csv)
expect_lines("grades.csv" "${csv}"
    "file,student,score,total,failed"
    "'=SUM(A1)7.txt,'=SUM(A1),3,3,"
    "Sun5.txt,Sun,0,3,${failed} | ${error}"
    "Wang7.txt\\nLi23.txt,Wang7.txt\\nLi,0,3,${failed} | ${error}"
    "elsewhere.txt,elsewhere,,,\"skipped: a link to ${outside}, outside the folder\""
    "gone.txt,gone,,,skipped: a broken link"
    "old,old,,,skipped: a folder"
    "pipe,pipe,,,skipped: a pipe")
file(GLOB leftovers ${WORK}/.grades.csv.*)
if(leftovers)
    message(FATAL_ERROR "temporary files left beside the CSV: ${leftovers}")
endif()

# Report paths that are refused with status 2 before any file runs: nothing
# is printed, and what they name is left as it was.
file(SHA256 ${WORK}/safety.grade script_before)
file(SHA256 ${WORK}/subs/Sun5.txt submission_before)
file(CREATE_LINK ${WORK}/subs/Sun5.txt ${WORK}/to-submission SYMBOLIC)
foreach(report pipe reports /dev/null safety.grade subs/Sun5.txt subs/grades.csv to-submission)
    execute_process(COMMAND ${RUNNER} --grade subs --csv ${report} safety.grade
        WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
    if(NOT status EQUAL 2 OR NOT out STREQUAL "" OR NOT err MATCHES "no file was graded\n$")
        message(FATAL_ERROR "--csv ${report}: status ${status}\n${out}${err}")
    endif()
endforeach()
file(SHA256 ${WORK}/safety.grade script_after)
file(SHA256 ${WORK}/subs/Sun5.txt submission_after)
if(NOT script_before STREQUAL script_after OR NOT submission_before STREQUAL submission_after)
    message(FATAL_ERROR "a refused report path was written")
endif()
if(EXISTS ${WORK}/subs/grades.csv)
    message(FATAL_ERROR "a CSV was written into the graded folder")
endif()

# A check right after a double-click sees routers whose learned routes the
# press cleared; the teacher is told, file by file, to let the tick run.
file(REMOVE_RECURSE ${WORK}/subs)
file(MAKE_DIRECTORY ${WORK}/subs)
file(COPY_FILE ${WORK}/labs/route3b ${WORK}/subs/Li23.txt)
file(WRITE ${WORK}/hasty.grade "wait 2000\ndblclick ROC\ncheck ping PCA PCC yes\n")
execute_process(COMMAND ${RUNNER} --grade subs hasty.grade
    WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT err MATCHES "^pathwick-lab: Li23.txt: line 3: warning: [^\n]*'wait 2000'[^\n]*\n$")
    message(FATAL_ERROR "no warning for a check right after a double-click: status ${status}\n${out}${err}")
endif()
