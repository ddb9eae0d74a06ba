# Every language complete, by lrelease's count: lupdate reads the sources again into copies of
# the .ts files (the files themselves are left alone), and lrelease must then find every text
# translated and no translation left over from a text the sources no longer have.
#
# cmake -DLUPDATE=... -DLRELEASE=... -DSOURCES=<lupdate list file> -DTS_FILES=<a;b> -DWORK=<dir>
#       -P check_complete.cmake

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(faults "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME_WE)
  set(copy ${WORK}/${name}.ts)
  file(COPY_FILE ${ts} ${copy})
  execute_process(COMMAND ${LUPDATE} -locations none @${SOURCES} -ts ${copy}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0 OR err MATCHES "[Ww]arning|[Ee]rror")
    string(APPEND faults "${name}: lupdate says:\n${out}${err}\n")
  endif()

  # Texts that have gone from the sources stay in the copy, marked; lrelease skips them.
  file(STRINGS ${copy} leftovers REGEX "type=\"(vanished|obsolete)\"")
  list(LENGTH leftovers leftoverCount)
  if(leftoverCount GREATER 0)
    string(APPEND faults "${name}: ${leftoverCount} translation(s) of texts the sources no longer have\n")
  endif()

  execute_process(COMMAND ${LRELEASE} ${copy} -qm ${WORK}/${name}.qm
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE err)
  message(STATUS "${name}: ${report}")
  if(NOT status EQUAL 0
     OR NOT report MATCHES "Generated ([0-9]+) translation\\(s\\) \\(([0-9]+) finished and ([0-9]+) unfinished\\)")
    string(APPEND faults "${name}: lrelease failed:\n${report}${err}\n")
    continue()
  endif()
  set(finished ${CMAKE_MATCH_2})
  set(unfinished ${CMAKE_MATCH_3})
  if(NOT unfinished EQUAL 0 OR finished EQUAL 0)
    string(APPEND faults "${name}: ${unfinished} unfinished translation(s)\n")
  endif()
  if(report MATCHES "Ignored ([0-9]+) untranslated")
    string(APPEND faults "${name}: ${CMAKE_MATCH_1} text(s) not translated at all\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "${faults}The .ts files are brought up to date with the sources by "
                      "`cmake --build BUILD --target update_translations`.")
endif()
