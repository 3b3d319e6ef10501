# Grading mode over one exercise's submissions, as a homework folder holds
# them: a complete one, a partial one, one cut short in transfer and a file
# that is no lab at all. Standard output and the CSV are checked line by line.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program ${WORK}/subs)
file(COPY ${SOURCE}/labs DESTINATION ${WORK})
file(COPY_FILE ${SOURCE}/tests/lab/grade_folder.files/notes.doc ${WORK}/subs/notes.doc)

# The access list exercise on route3b, done right and done too broadly.
set(start "menu N3 labs/route3b
dblclick ROC
line enable
line
line conf t
")
file(WRITE ${WORK}/complete.lab "${start}line access-list 1 deny 10.1.1.0 0.0.0.255
line access-list 1 permit any
line interface s0/1
line ip access-group 1 in
key Ctrl+Z
menu N4 subs/Li23.txt
")
file(WRITE ${WORK}/partial.lab "${start}line access-list 1 deny any
line interface s0/1
line ip access-group 1 in
key Ctrl+Z
menu N4 subs/Wang7.txt
")
foreach(script complete partial)
    execute_process(COMMAND ${RUNNER} --dir program ${script}.lab
        WORKING_DIRECTORY ${WORK} OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${script}.lab failed (${status}):\n${errors}")
    endif()
endforeach()
# Cut short: the first 800 bytes of the complete lab, its layout lost.
file(READ ${WORK}/subs/Li23.txt whole LIMIT 800)
file(WRITE ${WORK}/subs/Zhao12.txt "${whole}")

execute_process(
    COMMAND ${RUNNER} --grade subs --csv grades.csv labs/route3b.grade
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "status ${status}\n${err}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "unexpected standard error:\n${err}")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/expect_lines.cmake)

expect_lines("standard output" "${out}"
    "Li23.txt 7/7"
    "Wang7.txt 5/7"
    "  FAIL check ping PCB PCC yes: ROC 的访问列表 1 在端口 ROCs1 的入方向（in）拒绝了从 10.1.3.2 到 10.1.5.2 的包"
    "  FAIL check ping ROB 10.1.5.2 yes: ROC 的访问列表 1 在端口 ROCs1 的入方向（in）拒绝了从 10.1.3.1 到 10.1.5.2 的包"
    "Zhao12.txt refused: 文件中没有设备布局 [device]，这不是实验文件。"
    "notes.doc refused: 文件含有二进制数据，这不是实验文件。"
    "4 files, 2 refused")
file(READ ${WORK}/grades.csv csv)
expect_lines("grades.csv" "${csv}"
    "file,student,score,total,failed"
    "Li23.txt,Li,7,7,"
    "Wang7.txt,Wang,5,7,FAIL check ping PCB PCC yes: ROC 的访问列表 1 在端口 ROCs1 的入方向（in）拒绝了从 10.1.3.2 到 10.1.5.2 的包 | FAIL check ping ROB 10.1.5.2 yes: ROC 的访问列表 1 在端口 ROCs1 的入方向（in）拒绝了从 10.1.3.1 到 10.1.5.2 的包"
    "Zhao12.txt,Zhao,,,refused: 文件中没有设备布局 [device]，这不是实验文件。"
    "notes.doc,notes,,,refused: 文件含有二进制数据，这不是实验文件。")

# A folder that does not exist and a CSV that cannot be written fail with 1.
execute_process(COMMAND ${RUNNER} --grade missing labs/route3b.grade
    WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "missing folder: status ${status}, output ${out}")
endif()
execute_process(COMMAND ${RUNNER} --grade subs --csv nowhere/grades.csv labs/route3b.grade
    WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1 OR NOT out STREQUAL "")
    message(FATAL_ERROR "unwritable CSV: status ${status}, output ${out}")
endif()

# A line the script cannot run ends the run of each file it stops on: the
# checks after it count as failed (the total is the script's), the file's
# lines end with the error, the other files are still graded, and the status
# says something failed.
file(WRITE ${WORK}/bad.grade "check ping PCA PCC no\ncheck nothing\ncheck ping PCB PCC yes\n")
execute_process(COMMAND ${RUNNER} --grade subs bad.grade
    WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 1)
    message(FATAL_ERROR "bad script: status ${status}\n${out}${err}")
endif()
expect_lines("bad script, standard output" "${out}"
    "Li23.txt 1/3"
    "  ERROR line 2: there is no check 'nothing'"
    "Wang7.txt 1/3"
    "  ERROR line 2: there is no check 'nothing'"
    "Zhao12.txt refused: 文件中没有设备布局 [device]，这不是实验文件。"
    "notes.doc refused: 文件含有二进制数据，这不是实验文件。"
    "4 files, 2 refused")
expect_lines("bad script, standard error" "${err}"
    "pathwick-lab: Li23.txt: line 2: there is no check 'nothing'"
    "pathwick-lab: Wang7.txt: line 2: there is no check 'nothing'")
