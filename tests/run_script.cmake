# Runs one driver script in a fresh save folder and checks its exit code.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${PROG} --headless --script ${SCRIPT} --save-dir ${WORK}/save
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT "${rc}" STREQUAL "${CODE}")
  message(FATAL_ERROR "${SCRIPT}: exit code ${rc}, expected ${CODE}")
endif()
if(NOT "${OUTPUT}" STREQUAL "")
  string(FIND "${out}${err}" "${OUTPUT}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${SCRIPT}: the output does not say: ${OUTPUT}")
  endif()
endif()
