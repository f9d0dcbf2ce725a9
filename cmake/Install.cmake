# The game in bin/, and all that it reads in share/ferrowind/, where it looks when no data/ lies beside it.
install(TARGETS ferrowind DESTINATION bin)
install(DIRECTORY ${FERROWIND_DATA}/ DESTINATION share/ferrowind PATTERN content EXCLUDE)
install(DIRECTORY content/scenes content/setups content/templates content/text DESTINATION share/ferrowind/content
        PATTERN kit.xml EXCLUDE)
