# The target `sounds`: renders assets/sound/ to <build>/assets/sound/, one command per source file.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
foreach(program sox abc2midi fluidsynth)
    find_program(PORUKANE_${program} ${program} REQUIRED)
endforeach()
find_file(PORUKANE_SOUND_FONT MuseScore_General_Lite.sf3 PATH_SUFFIXES share/sounds/sf3 REQUIRED)

function(add_sounds_target)
    set(from ${PROJECT_SOURCE_DIR}/assets/sound)
    set(to ${PROJECT_BINARY_DIR}/assets/sound)
    file(GLOB scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/sound/*.py)
    file(GLOB sources CONFIGURE_DEPENDS ${from}/effects/*.sfx ${from}/music/*.abc)

    foreach(source IN LISTS sources)
        cmake_path(GET source STEM name)
        if(source MATCHES "\\.abc$")
            set(outputs ${to}/${name}.ogg)
            set(inputs ${source})
        else()
            # The recipes name the outputs, so an edit has to configure again.
            set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
            file(READ ${source} text)
            string(REGEX MATCHALL "\nSE_[A-Z0-9_]+" outputs "\n${text}")
            list(TRANSFORM outputs REPLACE "\n(.+)" "${to}/\\1.wav")
            set(inputs ${source} ${from}/families.sfx)
        endif()
        add_custom_command(
            OUTPUT ${outputs}
            COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/sound/render.py
                    --families ${from}/families.sfx --sound-font ${PORUKANE_SOUND_FONT} ${source} ${to}
            DEPENDS ${inputs} ${scripts}
            COMMENT "Rendering sound ${name}"
            VERBATIM)
        list(APPEND rendered ${outputs})
    endforeach()
    add_custom_target(sounds ALL DEPENDS ${rendered})
endfunction()

add_sounds_target()
