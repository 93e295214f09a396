# The include graph of the sources, read from the files themselves (no
# compiler involved): every header a folder names from the root must belong
# to a folder it may see, and no source anywhere names a header by climbing
# out of its folder with "../", which would reach any folder of the tree
# whatever the build links. Run as: cmake -DKOK=<source root> -P katmanlar.cmake
#
# What each folder may see: itself and the layers below it. The widget
# layers: common/ (the error box, the language) below dialogs/ and print/,
# both below design/; app/ sees everything. cli/ and scan/ stay free of
# widgets.
cmake_minimum_required(VERSION 3.22)

set(GORUR_document document)
set(GORUR_sheet document sheet)
set(GORUR_scan document sheet scan)
set(GORUR_common document common)
set(GORUR_dialogs document sheet common dialogs)
set(GORUR_print document sheet common print)
set(GORUR_design document sheet scan common dialogs print design)
set(GORUR_cli document sheet scan cli)
set(GORUR_app document sheet scan common dialogs print design cli app)
set(KLASORLER document sheet scan common dialogs print design cli app)

set(hatalar "")
set(kaynaklar "")
foreach(k IN LISTS KLASORLER ITEMS tests bench)
  file(GLOB_RECURSE bulunan RELATIVE ${KOK} ${KOK}/${k}/*.h ${KOK}/${k}/*.cpp)
  list(APPEND kaynaklar ${bulunan})
endforeach()
foreach(kaynak IN LISTS kaynaklar)
  file(STRINGS ${KOK}/${kaynak} satirlar REGEX "^[ \t]*#[ \t]*include")
  string(REGEX MATCH "^[^/]+" klasor ${kaynak})
  foreach(satir IN LISTS satirlar)
    if(satir MATCHES "#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
      list(APPEND hatalar "${kaynak}: ${satir} (climbs out with ../)")
      continue()
    endif()
    if(NOT satir MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
      continue()
    endif()
    set(hedef ${CMAKE_MATCH_1})
    if(NOT klasor IN_LIST KLASORLER OR NOT hedef IN_LIST KLASORLER)
      continue()
    endif()
    if(NOT hedef IN_LIST GORUR_${klasor})
      list(APPEND hatalar "${kaynak}: ${satir} (${klasor}/ may not see ${hedef}/)")
    endif()
  endforeach()
endforeach()

if(hatalar)
  list(JOIN hatalar "\n" metin)
  message(FATAL_ERROR "includes against the layers:\n${metin}")
endif()
message(STATUS "layers hold")
