"use strict";

/** An element that holds `text` as plain text. */
function textElement(tag, text) {
    const element = document.createElement(tag);
    element.textContent = text;
    return element;
}

/** Gives a layer a bubble with a heading and the elements under it. */
function bindBubble(layer, heading, ...elements) {
    const content = document.createElement("div");
    content.append(textElement("h1", heading), ...elements);
    // The padding keeps the bubble clear of the notes at the top.
    const options = { closeButton: false, minWidth: 190, autoPanPaddingTopLeft: [16, 76] };
    return layer.bindPopup(content, options);
}

/** The even-odd rule over all of a feature's rings, so that a hole is outside. */
function featureHolds(feature, { lat, lng }) {
    let inside = false;
    for (const ring of feature.geometry.coordinates.flat()) {
        for (let i = 1; i < ring.length; ++i) {
            const [[lngA, latA], [lngB, latB]] = [ring[i], ring[i - 1]];
            if (lngA > lng !== lngB > lng && lat < (latB - latA) * (lng - lngA) / (lngB - lngA) + latA)
                inside = !inside;
        }
    }
    return inside;
}

/** Draws the reserves, each of which gives its name and kind when tapped. */
function drawReserves(map, features) {
    const capitalised = text => text.charAt(0).toUpperCase() + text.slice(1);
    const renderer = L.canvas({ padding: 0.5, tolerance: 8 });
    const outlines = features.map(feature => {
        const { name, kind, limits } = feature.properties;
        const approximate = limits === "approximate";
        const layer = L.polygon(L.GeoJSON.coordsToLatLngs(feature.geometry.coordinates, 2), {
            renderer,
            color: "#D92D3A",
            weight: 2,
            fillColor: "#FF9A8F",
            fillOpacity: 0.35,
            dashArray: approximate ? "6 5" : null,
        });
        const lines = [capitalised(kind), ...(approximate ? ["Limites approximatives"] : [])];
        bindBubble(layer, capitalised(name), ...lines.map(line => textElement("p", line)));
        const bounds = layer.getBounds();
        const metres = bounds.getSouthWest().distanceTo(bounds.getNorthEast());
        return { layer, metres, name: capitalised(name) };
    });

    // The small ones go on top, where they can be tapped.
    outlines.sort((one, other) => other.metres - one.metres);
    for (const { layer } of outlines) layer.addTo(map);
    nameReserves(map, outlines);
}

/** Writes its name under each reserve that is large enough at this zoom, where there is room. */
function nameReserves(map, outlines) {
    const leastPixels = 28;
    const labels = [...new Set(outlines.map(one => one.name))].map(name => {
        const vertices = outlines.filter(one => one.name === name)
            .flatMap(one => one.layer.getLatLngs().flat(2));
        const bounds = L.latLngBounds(vertices);
        const foot = L.latLngBounds(vertices.filter(one => one.lat === bounds.getSouth()));
        const html = textElement("span", name);
        const marker = L.marker(foot.getCenter(), {
            icon: L.divIcon({ className: "reserve-name", html, iconSize: [0, 0] }),
            pane: "towns",
            interactive: false,
            keyboard: false,
        });
        return { bounds, html, marker };
    });
    const boxOf = element => {
        const { left, top, right, bottom } = element.getBoundingClientRect();
        return L.bounds([left, top], [right, bottom]);
    };

    map.on("zoomend", () => {
        const taken = [...document.querySelectorAll(".town span")].map(boxOf);
        for (const { bounds, html, marker } of labels) {
            marker.remove();
            const corner = map.project(bounds.getSouthWest());
            if (corner.distanceTo(map.project(bounds.getNorthEast())) < leastPixels) continue;
            marker.addTo(map);
            const box = boxOf(html);
            if (taken.some(other => other.intersects(box))) marker.remove();
            else taken.push(box);
        }
    });
}
