# Checks the compiler's class-layout dump (-fdump-lang-class) of the module's
# two objects against the places at which a host calls them: place k must be
# entry k of the virtual table. Fails the build when a place moves.
#   cmake -DDUMP=<class dump> -P check_vtable_places.cmake

set(calculation_places
  destroy attachHost isReady detachHost buildCatalogue
  calculateAttributes05 calculateAttributes06 calculateAttributes07 calculateAttributes08
  calculateAttributes09 calculateAttributes10 calculateAttributes11 calculateAttributes12
  calculateAttributes13 calcMenuValidity calculateAttributes15 calcMethodValidity executeMethod
  calculateAttributes18 calculateAttributes19 calculateAttributes20 calculateAttributes21
  calculateAttributes22 calcVariableValidity calculateAttributes24 calculateAttributes25
  calculateAttributes26)
set(information_places
  destroy infoNumber01 manufacturerId infoNumber03 infoNumber04 manufacturerName identNumber
  infoNumber07 infoNumber08 deviceTypeText descriptionText infoNumber11 documentationFile
  standardMenuName keyList lookupKey specialItemName modulePathWithoutExtension modulePath
  versionCaption moduleVersion versionText technicalDescription buildDate)

file(STRINGS "${DUMP}" lines)

# The operations of the class's virtual table in entry order; the first two
# lines of a table (offset to top, type information) stand before place 0.
function(virtual_table class out)
  set(inside FALSE)
  set(entries)
  foreach(line IN LISTS lines)
    if(line STREQUAL "Vtable for ${class}")
      set(inside TRUE)
    elseif(inside AND line MATCHES "^[0-9]+ +\\(int \\(\\*\\)\\(\\.\\.\\.\\)\\)(.*)$")
      set(entry "${CMAKE_MATCH_1}")
      if(entry MATCHES "^${class}::([A-Za-z0-9_]+)$")
        list(APPEND entries "${CMAKE_MATCH_1}")
      elseif(NOT entry MATCHES "^0$|^\\(& _ZTI")
        list(APPEND entries "${entry}")
      endif()
    elseif(inside AND entries)
      break()
    endif()
  endforeach()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

set(failed FALSE)
foreach(pair "DeviceAttributeCalculation;calculation_places" "DeviceModuleInformation;information_places")
  list(GET pair 0 class)
  list(GET pair 1 expected_list)
  virtual_table(${class} actual)
  if(NOT actual STREQUAL "${${expected_list}}")
    set(failed TRUE)
    message(NOTICE "the virtual table of ${class} does not have the host's places")
    list(LENGTH actual count)
    set(k 0)
    foreach(name IN LISTS ${expected_list})
      set(got "(none)")
      if(k LESS count)
        list(GET actual ${k} got)
      endif()
      if(NOT got STREQUAL name)
        message(NOTICE "  place ${k}: ${got}, not ${name}")
      endif()
      math(EXPR k "${k} + 1")
    endforeach()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "virtual-table places moved (${DUMP})")
endif()
message(STATUS "virtual-table places: both objects as the host calls them")
