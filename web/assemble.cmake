# The static site: the page with its script inside it, as one module script
# written into the page (a module file would not load from file://), the
# stylesheet, the wrapper module for other users (Node) and the library.
file(MAKE_DIRECTORY ${SITE})
file(READ ${SOURCE}/index.html page)
file(READ ${SOURCE}/vesk.js wrapper)
file(READ ${SOURCE}/app.js app)
string(FIND "${page}" "<!-- script -->" at)
if(at LESS 0)
  message(FATAL_ERROR "index.html lacks the <!-- script --> place of the script")
endif()
string(REPLACE "<!-- script -->" "<script type=\"module\">\n${wrapper}\n${app}</script>" page
               "${page}")
file(WRITE ${SITE}/index.html "${page}")
foreach(f style.css vesk.js)
  configure_file(${SOURCE}/${f} ${SITE}/${f} COPYONLY)
endforeach()

# vesk-wasm.js: the loader, then the .wasm compressed and in base64 with the
# factory that unpacks it (packed_wasm.js).
get_filename_component(build ${WASM_JS} DIRECTORY)
get_filename_component(name ${WASM_JS} NAME_WE)
execute_process(COMMAND gzip -9nc ${build}/${name}.wasm OUTPUT_FILE ${build}/${name}.wasm.gz
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "gzip could not compress ${build}/${name}.wasm")
endif()
execute_process(COMMAND base64 -w0 ${build}/${name}.wasm.gz OUTPUT_VARIABLE packed
                RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "base64 could not encode ${build}/${name}.wasm.gz")
endif()
file(READ ${WASM_JS} loader)
file(READ ${SOURCE}/packed_wasm.js unpack)
string(REPLACE "@PACKED_WASM@" "${packed}" unpack "${unpack}")
file(WRITE ${SITE}/vesk-wasm.js "${loader}\n${unpack}")
