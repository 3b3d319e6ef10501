# What the homework leaves on disk, byte for byte: data pieces holding zero
# bytes are written whole into sim.txt, and a submission is an exact copy of
# sim.ini named by the student's name and the last part of the address.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/program ${WORK}/share/srv)
file(WRITE ${WORK}/run.lab
"datagram sendfile
datagram 11
datagram-hex 610062
datagram-hex 000063ff0a
datagram srv<qov-server>
menu N8
menu N9
click ROAf0
click SWAf1
menu N15 Li
print messages
")
execute_process(COMMAND ${RUNNER} --dir program --address 192.168.1.23 --share share run.lab
    WORKING_DIRECTORY ${WORK}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "status ${status}\n${err}")
endif()
if(NOT out STREQUAL "=== print messages\n作业文件已提交到服务器!\n=== end\n")
    message(FATAL_ERROR "unexpected output:\n${out}")
endif()
file(READ ${WORK}/program/sim.txt homework HEX)
if(NOT homework STREQUAL "610062000063ff0a")
    message(FATAL_ERROR "sim.txt holds ${homework}, expected 610062000063ff0a")
endif()
if(NOT EXISTS ${WORK}/share/srv/Li23.txt)
    message(FATAL_ERROR "no share/srv/Li23.txt")
endif()
file(SHA256 ${WORK}/program/sim.ini lab)
file(SHA256 ${WORK}/share/srv/Li23.txt submitted)
if(NOT lab STREQUAL submitted)
    message(FATAL_ERROR "share/srv/Li23.txt differs from sim.ini")
endif()
