# The weather table asks the maker's site for one picture per condition code of the marine-weather
# service. Each drawing in site/weather serves a group of codes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# nautelo_weather_picture(<drawing> <code>...)
function(nautelo_weather_picture drawing)
    set(source ${PROJECT_SOURCE_DIR}/site/weather/${drawing}.svg)
    set(folder ${NAUTELO_PACKAGE_DIR}/site/weather/day)
    foreach(code IN LISTS ARGN)
        list(APPEND pictures ${folder}/${code}.png)
        list(APPEND commands COMMAND ${RSVG_CONVERT} --width 144 -o ${folder}/${code}.png ${source})
    endforeach()
    add_custom_command(OUTPUT ${pictures}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        ${commands}
        DEPENDS ${source}
        COMMENT "Rendering site/weather/${drawing}.svg")
    add_custom_target(weather_picture_${drawing} DEPENDS ${pictures})
    add_dependencies(nautelo_package weather_picture_${drawing})
endfunction()

nautelo_weather_picture(sun 113)
nautelo_weather_picture(sun-and-cloud 116)
nautelo_weather_picture(cloud 119 122)
nautelo_weather_picture(mist 143 149 248 260)
nautelo_weather_picture(light-rain 176 263 266 293 296 353)
nautelo_weather_picture(rain 299 302 305 308 356 359)
nautelo_weather_picture(thunder 200 386 389 392 395)
nautelo_weather_picture(snow
    179 182 185 227 230 281 284 311 314 317 320 323 326 329 332 335 338 350 362 365 368 371 374 377)
