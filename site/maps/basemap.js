"use strict";

/**
 * Makes a Leaflet map of New Caledonia in `element`, or in the element of that id, and shows the
 * whole territory. `options` go to Leaflet. A page loads leaflet/leaflet.css, basemap.css,
 * leaflet/leaflet.js and coastline.js first; nothing comes from the network.
 */
function createBasemap(element, options = {}) {
    const territory = L.latLngBounds([-22.9, 163.55], [-19.5, 168.2]);
    // Names for bearings, at the tide ports: [name, latitude, longitude, first zoom, side].
    const towns = [
        ["Nouméa", -22.29, 166.44, 0, "west"],
        ["Koumac", -20.57, 164.27, 0, "west"],
        ["Bourail", -21.62, 165.45, 0, "west"],
        ["Hienghène", -20.69, 164.94, 0, "east"],
        ["Thio", -21.61, 166.24, 0, "east"],
        ["Ouvéa", -20.55, 166.56, 0, "east"],
        ["Koné", -21.1, 164.81, 0, "west"],
        ["Kuto", -22.66, 167.44, 7, "west"],
        ["Poum", -20.23, 164.0, 8, "west"],
        ["Touho", -20.77, 165.24, 8, "east"],
        ["Prony", -22.33, 166.83, 8, "east"],
        ["Poingam", -20.08, 164.03, 8, "east"],
    ];
    // The ports are known to a kilometre, which would show beyond this zoom.
    const lastTownZoom = 12;

    const map = L.map(element, {
        minZoom: 6,
        maxZoom: 16,
        zoomSnap: 0.25,
        maxBounds: territory.pad(0.6),
        zoomControl: false,
        ...options,
    });
    map.getContainer().classList.add("basemap");
    map.fitBounds(territory, { animate: false });

    // Under Leaflet's tile pane, so that a page's tiles cover the land.
    map.createPane("land").style.zIndex = 150;
    L.geoJSON(coastline, {
        interactive: false,
        renderer: L.canvas({ pane: "land", padding: 0.5 }),
        style: { color: "#8FA58A", weight: 1, fillColor: "#F1EEDC", fillOpacity: 1 },
    }).addTo(map);

    map.createPane("towns").style.zIndex = 450;
    for (const [name, latitude, longitude, firstZoom, side] of towns) {
        const html = `<span>${name}</span>`;
        const label = L.marker([latitude, longitude], {
            icon: L.divIcon({ className: `town town-${side}`, html, iconSize: [0, 0] }),
            pane: "towns",
            interactive: false,
            keyboard: false,
        });
        const update = () => {
            const zoom = map.getZoom();
            if (zoom >= firstZoom && zoom <= lastTownZoom) label.addTo(map);
            else label.remove();
        };
        map.on("zoomend", update);
        update();
    }

    L.control.zoom({ position: "bottomright", zoomInTitle: "Zoomer", zoomOutTitle: "Dézoomer" })
        .addTo(map);
    L.control.scale({ imperial: false, maxWidth: 120 }).addTo(map);
    // Plain text: a link would take the app's web view away from the page.
    map.attributionControl.setPrefix("Leaflet").addAttribution("Côtes : GSHHG");
    return map;
}
