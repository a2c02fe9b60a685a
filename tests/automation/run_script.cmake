# Runs one automation test: joins the step files in STEPS (a list) into one
# script and plays it with RINGVALE in a fresh data folder under WORK, from
# WORK, so the script's screenshots are written there. OPTIONS (a list, may be
# empty) go on the command line before the script, e.g. --gallery.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
set(script "${WORK}/steps.txt")
file(WRITE "${script}" "")
foreach(part ${STEPS})
  file(READ "${part}" text)
  file(APPEND "${script}" "# --- ${part}\n${text}\n")
endforeach()
execute_process(COMMAND "${RINGVALE}" ${OPTIONS} --data-dir "${WORK}/data" --automation "${script}"
                WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "automation failed (${result}): ${script}")
endif()
