# Rebuilds the exercise labs with scripts/make-labs.sh and compares each with
# the file shipped in labs/; every shipped lab must have its script.
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND bash ${SOURCE}/scripts/make-labs.sh ${RUNNER} ${WORK}
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "make-labs.sh failed (${status}):\n${errors}")
endif()
file(GLOB shipped RELATIVE ${SOURCE}/labs ${SOURCE}/labs/*)
# Grading scripts lie beside the labs; they are no labs themselves.
list(FILTER shipped EXCLUDE REGEX "\\.grade$")
file(GLOB built RELATIVE ${WORK} ${WORK}/*)
list(SORT shipped)
list(SORT built)
if(NOT shipped STREQUAL built)
    message(FATAL_ERROR "shipped labs: ${shipped}\nbuilt by their scripts: ${built}")
endif()
foreach(name ${shipped})
    file(READ ${SOURCE}/labs/${name} want)
    file(READ ${WORK}/${name} got)
    if(NOT want STREQUAL got)
        message(FATAL_ERROR "labs/${name} differs from what lab-sources/${name}.lab builds")
    endif()
endforeach()
