# The programs look for data/ and fonts/ beside themselves.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/data ${CMAKE_BINARY_DIR}/data SYMBOLIC)

# A font is copied from the package that installs it.
function(zibbits_font file package)
    find_file(FONT_${file} ${file} PATHS /usr/share/fonts PATH_SUFFIXES opentype/mplus truetype/wqy NO_DEFAULT_PATH)
    if(NOT FONT_${file})
        message(FATAL_ERROR "The font ${file} is missing. Install the package ${package}.")
    endif()
    file(COPY ${FONT_${file}} DESTINATION ${CMAKE_BINARY_DIR}/fonts FOLLOW_SYMLINK_CHAIN)
endfunction()

zibbits_font(Mplus1-Bold.otf fonts-mplus)
zibbits_font(Mplus1-Black.otf fonts-mplus)
zibbits_font(wqy-microhei.ttc fonts-wqy-microhei)
