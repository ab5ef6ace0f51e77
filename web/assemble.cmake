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
configure_file(${WASM_JS} ${SITE}/vesk-wasm.js COPYONLY)
