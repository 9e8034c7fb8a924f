# After each link: the page's other files beside brisklet.js, the sounds in
# Sounds/ with late-files.txt naming them (the page fetches them after the
# start), the service worker stamped with the bundle's version, and each file
# pre-compressed with gzip and brotli for scripts/web-serve. Run as cmake -DSOURCE=apps/web
# -DCONTENT=content -DOUT=build-web -P Package.cmake.
foreach(file index.html manifest.webmanifest)
    configure_file(${SOURCE}/${file} ${OUT}/${file} COPYONLY)
endforeach()
configure_file(${CONTENT}/Sprites/App/Icon192.png ${OUT}/icon-192.png COPYONLY)
configure_file(${CONTENT}/Sprites/App/Icon512.png ${OUT}/icon-512.png COPYONLY)

# Sounds of an earlier build that are gone from the content go from here too.
file(REMOVE_RECURSE ${OUT}/Sounds)
file(GLOB sounds RELATIVE ${CONTENT} ${CONTENT}/Sounds/*.wav)
list(SORT sounds)
foreach(sound ${sounds})
    configure_file(${CONTENT}/${sound} ${OUT}/${sound} COPYONLY)
endforeach()
list(JOIN sounds "\n" late_files)
file(WRITE ${OUT}/late-files.txt "${late_files}\n")

set(bundle index.html brisklet.js brisklet.wasm brisklet.data manifest.webmanifest icon-192.png
           icon-512.png late-files.txt ${sounds})
set(digests)
foreach(file ${bundle})
    file(SHA256 ${OUT}/${file} digest)
    string(APPEND digests ${digest})
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING ${version} 0 16 BUNDLE_VERSION)
configure_file(${SOURCE}/sw.js ${OUT}/sw.js @ONLY)

# The pictures are compressed already.
foreach(file index.html brisklet.js brisklet.wasm brisklet.data manifest.webmanifest sw.js
             late-files.txt ${sounds})
    execute_process(COMMAND gzip -9 -n -f -k ${OUT}/${file} RESULT_VARIABLE gzipped)
    execute_process(COMMAND brotli -q 11 -f -k ${OUT}/${file} RESULT_VARIABLE brotlied)
    if(NOT gzipped EQUAL 0 OR NOT brotlied EQUAL 0)
        message(FATAL_ERROR "cannot compress ${OUT}/${file} (gzip and brotli, from scripts/setup --web)")
    endif()
endforeach()
