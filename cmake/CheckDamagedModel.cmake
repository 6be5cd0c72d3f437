# Runs PROGRAM with the asset folder pointed at a copy of the shipped art
# whose machine model is damaged in one way per case, and checks that it is
# refused with exit code 2 and a message naming the file, the table and the
# row. -DPROGRAM=... -DSOURCE_ASSETS=... -DWORK=...
set(model ${SOURCE_ASSETS}/model/dartsbar_model.json)
file(READ ${model} shipped)
# case name; text replaced; its replacement; expected message
set(cases
  "strip|      [8, 8, 8, 8, 8],\n      [3, 3, 3, 3, 3],|      [8, 8, 8, 8, 8],\n      [3, 3, 13, 3, 3],|table reel_strips.normal, row 4, symbol id 13"
  "pays|{\"symbol\": \"BULL\", \"pays\": [0, 0, 250, 500, 2500]}|{\"symbol\": \"BULL\", \"pays\": [0, 0, 250, 500]}|table pay_table, row 3, has 4 entries, not 5"
  "lottery|\"name\": \"L_D_12_1\",\n      \"group\": \"wild expansion, free spin count, darts\",\n      \"denominator\": 10000|\"name\": \"L_D_12_1\",\n      \"group\": \"wild expansion, free spin count, darts\",\n      \"denominator\": 10001|table lottery_tables.L_D_12_1, row 0, weights sum to 10000, not the denominator 10001")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 from)
  list(GET parts 2 to)
  list(GET parts 3 expected)
  string(REPLACE "\\n" "\n" from "${from}")
  string(REPLACE "\\n" "\n" to "${to}")
  string(FIND "${shipped}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "case ${name}: the shipped model no longer holds the text to damage")
  endif()
  string(REPLACE "${from}" "${to}" damaged "${shipped}")
  set(folder ${WORK}/damaged-${name})
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder}/model)
  file(WRITE ${folder}/model/dartsbar_model.json "${damaged}")
  set(ENV{DARTSBAR_ASSETS} ${folder})
  execute_process(COMMAND ${PROGRAM} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  message(STATUS "${name}: exit ${rc}: ${err}")
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "case ${name}: exit code ${rc}, not 2")
  endif()
  string(FIND "${err}" "${folder}/model/dartsbar_model.json: ${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "case ${name}: the message does not name the file, table and row: ${err}")
  endif()
endforeach()
