# Builds the Debian package of the build (as ./run package does) into a fresh folder and checks
# that it depends on the Qt 6 runtime packages by name and carries the programs in /usr/bin.
# -DBUILD_DIR=... -DOUT=... -DPROGRAMS=brackel;quillet
cmake_minimum_required(VERSION 3.25)

function(fail what)
  file(REMOVE_RECURSE ${OUT})
  message(FATAL_ERROR "${what}")
endfunction()

file(REMOVE_RECURSE ${OUT})
# No compression: this checks the contents, not the size.
execute_process(COMMAND cpack --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT} -D CPACK_DEBIAN_COMPRESSION_TYPE=none
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  fail("cpack failed:\n${out}")
endif()
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs n)
if(NOT n EQUAL 1)
  fail("expected one .deb in ${OUT}, found: ${debs}")
endif()

execute_process(COMMAND dpkg-deb -f ${debs} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  fail("dpkg-deb -f failed on ${debs}")
endif()
foreach(qt libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins)
  if(NOT depends MATCHES "(^|[ ,])${qt}( |,|$)")
    fail("the package does not depend on ${qt}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -c ${debs} OUTPUT_VARIABLE contents)
foreach(program IN LISTS PROGRAMS)
  if(NOT contents MATCHES "\\./usr/bin/${program}\n")
    fail("the package has no /usr/bin/${program}:\n${contents}")
  endif()
endforeach()
if(NOT contents MATCHES "\\./usr/share/applications/org\\.fairlow\\.Brackel\\.desktop")
  fail("the package has no desktop entry for Brackel:\n${contents}")
endif()

file(REMOVE_RECURSE ${OUT})
message(STATUS "package depends on: ${depends}")
