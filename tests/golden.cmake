# Runs one wing in a scratch folder and compares the SHA-256 of its outputs and of its console with
# its golden list (GOLDEN, in tests/golden/). A run with -DUPDATE=ON writes the list anew:
# do that only after checking that a change of the plans is intended.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(GLOB files ${SRC}/*.txt)
file(COPY ${files} DESTINATION ${OUT})
# With -DCPUS=N (and -DWITH_CPUS, the launcher) the program may use N CPUs only.
set(cmd ${EXE})
if(CPUS)
  set(cmd ${WITH_CPUS} ${CPUS} ${EXE})
endif()
execute_process(COMMAND ${cmd} WORKING_DIRECTORY ${OUT} RESULT_VARIABLE rc OUTPUT_VARIABLE console
                ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the run of ${SRC} failed (${rc}): ${err}")
endif()
file(WRITE ${OUT}/console.out "${console}")
set(list "")
foreach(f console.out zephyrcanopus.dxf zcp-3d.dxf zcp-out.txt lines.txt)
  file(SHA256 ${OUT}/${f} h)
  string(APPEND list "${f} ${h}\n")
endforeach()
if(UPDATE)
  file(WRITE ${GOLDEN} "${list}")
  message("golden list written: ${GOLDEN}")
  return()
endif()
file(READ ${GOLDEN} want)
if(NOT list STREQUAL want)
  message(FATAL_ERROR "the outputs of ${SRC} differ from the golden list:\nexpected\n${want}\nfound\n${list}"
          "(kept in ${OUT}; if the change is intended, run `make golden`)")
endif()
