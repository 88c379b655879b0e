# The version of a build, so that every build of a new commit installs over the last:
#   - a commit tagged vVERSION (or VERSION), VERSION being the release of data/changelog: VERSION;
#   - any other commit: VERSION+gitYYYYMMDD.HHMMSS.HASH, the commit's day and time (UTC) and its
#     hash's first 7 digits (fixed, not git's abbreviation, which depends on the objects a clone
#     holds). The time keeps two commits of one day in order: apt compares versions part by
#     part, and the hashes alone would order them by chance, making the later build a
#     "downgrade" that apt refuses;
#   - a tree outside git (an unpacked archive): VERSION.
# A shallow clone or one without tags is just an untagged commit. The commit's time is also
# the build's SOURCE_DATE_EPOCH, so that two builds of one commit are the same byte for byte.
#
# kw58_version(SOURCE_DIR RELEASE VERSION_VAR DATE_VAR EPOCH_VAR) sets VERSION_VAR to the version,
# DATE_VAR to the commit's day as YYYY-MM-DD and EPOCH_VAR to its time in seconds; both empty
# outside git. As a script it prints the three, one a line:
#   cmake -DSOURCE_DIR=DIR -DRELEASE=0.1.0 -P cmake/version.cmake

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()

function(kw58_version source_dir release version_var date_var epoch_var)
  set(version "${release}")
  set(date "")
  set(epoch "")
  find_program(KW58_GIT git)
  if(KW58_GIT)
    # Only the tree's own repository: an unpacked archive inside someone else's work tree is
    # not that repository's commit.
    execute_process(COMMAND "${KW58_GIT}" -C "${source_dir}" rev-parse --show-toplevel
                    OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                    RESULT_VARIABLE status)
    if(status EQUAL 0)
      file(REAL_PATH "${top}" top)
      file(REAL_PATH "${source_dir}" source_real)
    endif()
    if(status EQUAL 0 AND top STREQUAL source_real)
      execute_process(
        COMMAND "${CMAKE_COMMAND}" -E env TZ=UTC "${KW58_GIT}" -C "${source_dir}" log -1
                --date=format-local:%Y%m%d.%H%M%S --format=%H%n%ct%n%cd
        OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
      execute_process(COMMAND "${KW58_GIT}" -C "${source_dir}" tag --points-at HEAD
                      OUTPUT_VARIABLE tags OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
      string(REPLACE "\n" ";" commit "${commit}")
      string(REPLACE "\n" ";" tags "${tags}")
      list(LENGTH commit fields)
      if(status EQUAL 0 AND fields EQUAL 3)
        list(GET commit 0 hash)
        list(GET commit 1 epoch)
        list(GET commit 2 stamp)
        string(SUBSTRING "${hash}" 0 7 hash)
        string(REGEX REPLACE "^(....)(..)(..)\\..*$" "\\1-\\2-\\3" date "${stamp}")
        if(NOT "v${release}" IN_LIST tags AND NOT "${release}" IN_LIST tags)
          set(version "${release}+git${stamp}.${hash}")
        endif()
      endif()
    endif()
  endif()
  set(${version_var} "${version}" PARENT_SCOPE)
  set(${date_var} "${date}" PARENT_SCOPE)
  set(${epoch_var} "${epoch}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kw58_version("${SOURCE_DIR}" "${RELEASE}" version date epoch)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${version}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${date}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${epoch}")
endif()

# Configures the build again whenever HEAD moves or a tag is added, so that the version of a
# build tree that lives across commits stays its commit's.
function(kw58_version_follows_git source_dir)
  if(NOT KW58_GIT)
    return()
  endif()
  execute_process(COMMAND "${KW58_GIT}" -C "${source_dir}" rev-parse --git-path HEAD
                          --git-path logs/HEAD --git-path packed-refs --git-path refs/tags
                  OUTPUT_VARIABLE paths OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    return()
  endif()
  string(REPLACE "\n" ";" paths "${paths}")
  foreach(path IN LISTS paths)
    if(NOT IS_ABSOLUTE "${path}")
      set(path "${source_dir}/${path}")
    endif()
    if(EXISTS "${path}")
      set_property(DIRECTORY "${CMAKE_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${path}")
    endif()
  endforeach()
endfunction()
