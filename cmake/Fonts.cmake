# Copies the game's two faces from the system to data/fonts.
foreach(weight Bold Black)
    find_file(FERROWIND_FONT_${weight} InterDisplay-${weight}.otf
        PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/inter inter REQUIRED)
    configure_file(${FERROWIND_FONT_${weight}} ${FERROWIND_DATA}/fonts/InterDisplay-${weight}.otf COPYONLY)
endforeach()
