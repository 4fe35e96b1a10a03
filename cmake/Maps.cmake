# The parts of the site's maps that are not kept in site/: Leaflet and the coastline as a script.

find_path(NAUTELO_LEAFLET_DIR leaflet.min.js PATHS /usr/share/javascript/leaflet REQUIRED)

# Adds Leaflet and the coastline to a packaged folder.
function(nautelo_package_basemap name folder)
    nautelo_package_files(${name}_leaflet FROM ${NAUTELO_LEAFLET_DIR} TO ${folder}/leaflet
        FILES leaflet.js leaflet.css images/marker-icon.png images/marker-icon-2x.png
              images/marker-shadow.png)

    # A page opened from a file may load scripts but may not fetch data.
    set(source ${PROJECT_SOURCE_DIR}/assets/coastline/coastline.geojson)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
    file(READ ${source} coastline)
    file(CONFIGURE OUTPUT ${NAUTELO_PACKAGE_DIR}/${folder}/coastline.js @ONLY CONTENT
        "// From GSHHG 2.3.7 (Wessel and Smith), LGPL-3.0-or-later.\nconst coastline = @coastline@")
endfunction()

nautelo_package_basemap(site site/maps)

# The same page, as the folder that the app copies beside its installed tiles.
nautelo_package_basemap(local assets/maps)
nautelo_package_files(local_page FROM ${PROJECT_SOURCE_DIR}/site/maps TO assets/maps
    FILES basemap.css basemap.js map.css map.js reserve-layer.js)
configure_file(site/maps/onlineMaps.html ${NAUTELO_PACKAGE_DIR}/assets/maps/index.html COPYONLY)
