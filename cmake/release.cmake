# The release's name, maintainer and date (KW58_MAINTAINER_NAME, KW58_MAINTAINER,
# KW58_RELEASE_YEAR, KW58_RELEASE_DATE) for what the Debian package and the Windows zip carry.
# They come from the top entry of data/changelog, which
# the package carries as it stands: one place to change for a release.
file(STRINGS "${CMAKE_SOURCE_DIR}/data/changelog" KW58_CHANGELOG_TOP LIMIT_COUNT 1)
if(NOT KW58_CHANGELOG_TOP MATCHES "^kw58 \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "data/changelog starts '${KW58_CHANGELOG_TOP}', not version ${PROJECT_VERSION}")
endif()
file(STRINGS "${CMAKE_SOURCE_DIR}/data/changelog" KW58_CHANGELOG_TRAILER REGEX "^ -- " LIMIT_COUNT 1)
set(kw58_trailer_pattern
    "^ -- ([^<]+) <([^>]+)>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
if(NOT KW58_CHANGELOG_TRAILER MATCHES "${kw58_trailer_pattern}")
  message(FATAL_ERROR "data/changelog: no ' -- NAME <EMAIL>  DATE' line under its top entry")
endif()
set(KW58_MAINTAINER_NAME "${CMAKE_MATCH_1}")
set(KW58_MAINTAINER "${CMAKE_MATCH_1} <${CMAKE_MATCH_2}>")
set(kw58_day "${CMAKE_MATCH_3}")
set(kw58_month_name "${CMAKE_MATCH_4}")
set(KW58_RELEASE_YEAR "${CMAKE_MATCH_5}")
set(kw58_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND kw58_months "${kw58_month_name}" kw58_month)
if(kw58_month LESS 0)
  message(FATAL_ERROR "data/changelog: '${kw58_month_name}' is not a month")
endif()
math(EXPR kw58_month "${kw58_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" kw58_month "${kw58_month}")
string(REGEX REPLACE "^([0-9])$" "0\\1" kw58_day "${kw58_day}")
set(KW58_RELEASE_DATE "${KW58_RELEASE_YEAR}-${kw58_month}-${kw58_day}")
# A build between releases is dated by its commit, as its version is (cmake/version.cmake).
if(NOT KW58_VERSION STREQUAL PROJECT_VERSION AND KW58_COMMIT_DATE)
  set(KW58_RELEASE_DATE "${KW58_COMMIT_DATE}")
endif()
