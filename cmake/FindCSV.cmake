# libcsv (Debian: libcsv-dev), the RFC 4180 reader and writer the spreadsheet files go through.
# Defines CSV_FOUND, CSV_INCLUDE_DIR, CSV_LIBRARY and the imported target CSV::CSV.
# A library installed elsewhere is found through CSV_ROOT or CMAKE_PREFIX_PATH.
find_path(CSV_INCLUDE_DIR NAMES csv.h HINTS ${CSV_ROOT} ENV CSV_ROOT PATH_SUFFIXES include)
# The static archive first: the programs then carry the few kilobytes of it, and the package needs
# no runtime library beside Qt's. The shared library serves where no archive is installed.
find_library(CSV_LIBRARY NAMES libcsv.a csv HINTS ${CSV_ROOT} ENV CSV_ROOT PATH_SUFFIXES lib lib64)

# The header of another project may also be called csv.h: take it only when it declares libcsv's calls.
if(CSV_INCLUDE_DIR AND NOT EXISTS "${CSV_INCLUDE_DIR}/csv.h")
  unset(CSV_INCLUDE_DIR CACHE)
elseif(CSV_INCLUDE_DIR)
  file(STRINGS "${CSV_INCLUDE_DIR}/csv.h" csv_parse_decl REGEX "csv_parse *\\(")
  if(NOT csv_parse_decl)
    message(WARNING "${CSV_INCLUDE_DIR}/csv.h is not libcsv's header")
    set(CSV_INCLUDE_DIR CSV_INCLUDE_DIR-NOTFOUND CACHE PATH "" FORCE)
  endif()
  file(STRINGS "${CSV_INCLUDE_DIR}/csv.h" csv_version_lines REGEX "#define CSV_(MAJOR|MINOR|RELEASE) ")
  foreach(line ${csv_version_lines})
    if(line MATCHES "CSV_MAJOR +([0-9]+)")
      set(csv_major ${CMAKE_MATCH_1})
    elseif(line MATCHES "CSV_MINOR +([0-9]+)")
      set(csv_minor ${CMAKE_MATCH_1})
    elseif(line MATCHES "CSV_RELEASE +([0-9]+)")
      set(csv_release ${CMAKE_MATCH_1})
    endif()
  endforeach()
  if(DEFINED csv_major)
    set(CSV_VERSION "${csv_major}.${csv_minor}.${csv_release}")
  endif()
endif()

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(CSV REQUIRED_VARS CSV_LIBRARY CSV_INCLUDE_DIR VERSION_VAR CSV_VERSION
                                  REASON_FAILURE_MESSAGE "install Debian's libcsv-dev (apt-get install libcsv-dev)")
mark_as_advanced(CSV_INCLUDE_DIR CSV_LIBRARY)

if(CSV_FOUND AND NOT TARGET CSV::CSV)
  add_library(CSV::CSV UNKNOWN IMPORTED)
  set_target_properties(CSV::CSV PROPERTIES IMPORTED_LOCATION "${CSV_LIBRARY}"
                                            INTERFACE_INCLUDE_DIRECTORIES "${CSV_INCLUDE_DIR}")
endif()
