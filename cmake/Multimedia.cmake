# Sound: the program plays its announcements through Qt Multimedia. Only the
# widget library links it; the domain and its tests never touch a sound card.
find_package(Qt6 REQUIRED COMPONENTS Multimedia)
target_link_libraries(innboard_ui PUBLIC Qt6::Multimedia)
