# Sets VOXTANE_SOURCE_COMMIT, the commit this source is of, and VOXTANE_SOURCE_DATE_EPOCH,
# the time every stamp and file time of the packages takes, so that two builds of one
# commit give the same bytes. In a checkout they come from git; in a tarball made by
# `git archive`, from dist/archive-commit, which git fills in. SOURCE_DATE_EPOCH in the
# environment, as release.sh sets it, takes the place of the commit's time.
find_package(Git QUIET)
set(VOXTANE_SOURCE_COMMIT "")
set(commit_time "")
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%H%x20%ct
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE from_git OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE git_status ERROR_QUIET)
    if(git_status EQUAL 0 AND from_git MATCHES "^([0-9a-f]+) ([0-9]+)$")
        set(VOXTANE_SOURCE_COMMIT ${CMAKE_MATCH_1})
        set(commit_time ${CMAKE_MATCH_2})
    endif()
    # A new commit or a checkout moves HEAD, and its log with it: configure again.
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(EXISTS ${git_dir}/logs/HEAD)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${git_dir}/logs/HEAD)
    endif()
endif()
if(VOXTANE_SOURCE_COMMIT STREQUAL "")
    file(STRINGS ${PROJECT_SOURCE_DIR}/dist/archive-commit from_archive LIMIT_COUNT 1)
    if(from_archive MATCHES "^([0-9a-f]+) ([0-9]+)$")
        set(VOXTANE_SOURCE_COMMIT ${CMAKE_MATCH_1})
        set(commit_time ${CMAKE_MATCH_2})
    else()
        message(FATAL_ERROR "This source is neither a git checkout nor a tarball made by git archive: "
                            "no commit to stamp the packages with")
    endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(VOXTANE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    set(VOXTANE_SOURCE_DATE_EPOCH ${commit_time})
endif()
message(STATUS "Source: commit ${VOXTANE_SOURCE_COMMIT}, SOURCE_DATE_EPOCH ${VOXTANE_SOURCE_DATE_EPOCH}")
