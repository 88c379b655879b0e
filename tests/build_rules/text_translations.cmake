# The text baker refuses a table whose English does not stand in its Japanese text's cells: a
# scratch table with one fault is baked, and the bake must fail with the message that names it.
#   cmake -DBAKER=... -DSCRATCH_DIR=... -DCASE=NAME -DEXPECT=REGEX -P text_translations.cmake
cmake_minimum_required(VERSION 3.25)

# Each case's table: a good text first, then the fault.
set(head "namespace kw58::scratch\n\nkGood = \"所持金 = ########\"\nen \"Money  = ########\"\n")
if(CASE STREQUAL "wider")
  set(body "kHeading = \"枠番        ODDS\"\nen \"Bracket pair ODDS\"\n")
elseif(CASE STREQUAL "wider_in_a_list")
  set(body "kNames = [\n  \"スライムヒカリ\"\n  en \"Slime Hikari\"\n  \"ｽﾗｲﾑﾋｶﾘ\"\n  en \"S. Hikari\"\n]\n")
elseif(CASE STREQUAL "writes_into_the_blanks")
  set(body "kMenuLine = \"4:設定　  \"\nen \"4:Settings\"\n")
elseif(CASE STREQUAL "missing")
  set(body "kPairLead = \"枠番   \"\nkDividend = \"         配当 \"\nen \"     Dividend \"\n")
elseif(CASE STREQUAL "missing_in_a_list")
  set(body "kLanes = [\n  \"1 枠\"\n  en \"1 Bk\"\n  \"2 枠\"\n]\n")
elseif(CASE STREQUAL "extra")
  set(body "kRankSuffix = \" 着\"\nen \" pl\"\nen \" th\"\n")
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()

set(table "${SCRATCH_DIR}/${CASE}_texts.txt")
file(WRITE "${table}" "${head}${body}")
execute_process(
  COMMAND "${BAKER}" "${table}" "${SCRATCH_DIR}/${CASE}_texts.h" "scratch/${CASE}_texts.txt"
  RESULT_VARIABLE result ERROR_VARIABLE message)
if(result EQUAL 0)
  message(FATAL_ERROR "the baker took the table of case ${CASE}")
endif()
if(NOT message MATCHES "${EXPECT}")
  message(FATAL_ERROR "the baker refused case ${CASE}, but said:\n${message}")
endif()
message(STATUS "refused as it should: ${message}")
