"use strict";

// The reserve map. The app calls the functions that the last lines publish, and the page answers by
// starting a navigation, which the app reads and cancels.

const lagoonZoom = 12;
const map = createBasemap("map");
const userMarker = L.marker([0, 0], {
    icon: L.divIcon({ className: "user", iconSize: [22, 22] }),
    interactive: false,
    keyboard: false,
    zIndexOffset: 1000,
});
const savedMarkers = L.layerGroup().addTo(map);
const savedIcon = L.divIcon({
    className: "saved",
    iconSize: [48, 48],
    iconAnchor: [24, 46],
    popupAnchor: [0, -36],
    html: `<svg viewBox="0 0 48 48" fill-rule="evenodd" stroke-width="2"><path d="M24 46C16 36 11 29
        11 22a13 13 0 0 1 26 0c0 7-5 14-13 24zM24 18a4 4 0 0 0 0 8a4 4 0 0 0 0-8z"/></svg>`,
});

let user = null;
/** The map keeps the user in view until it is dragged away. */
let following = true;
let gpsMuted = false;
let noticeTimer = 0;

function notify(text, lasting = false) {
    const notice = document.getElementById("notice");
    notice.textContent = text;
    notice.hidden = false;
    clearTimeout(noticeTimer);
    if (!lasting) noticeTimer = setTimeout(() => (notice.hidden = true), 3500);
}

function notifyNoPosition() {
    if (gpsMuted) notify("Cet appareil ne donne pas de position GPS.", true);
    else notify(user ? "Pas de position GPS récente." : "Position GPS pas encore connue.");
}

/** Every message says where the user is, since the app takes silence for "not in a reserve". */
function tellApp(variables = {}) {
    const isUserIntersect = user ? reserves.features.some(one => featureHolds(one, user)) : "unknown";
    location.href = "?" + new URLSearchParams({ isUserIntersect, ...variables });
}

function addSavedMarker(lat, lng) {
    const marker = L.marker([lat, lng], { icon: savedIcon, title: "Position gardée" });
    const remove = textElement("button", "Supprimer");
    remove.onclick = () => {
        savedMarkers.removeLayer(marker);
        tellApp({ removePosition: true, lat, lng });
    };
    const place = textElement("p", `Lat: ${lat.toFixed(4)} Lng: ${lng.toFixed(4)}`);
    savedMarkers.addLayer(bindBubble(marker, "Position gardée", place, remove));
}

function centre(zoom) {
    if (map.options.maxBounds.contains(user)) map.setView(user, zoom, { animate: false });
    else notify("Vous êtes en dehors de cette carte.");
}

/** On iOS the saved positions arrive as "#onCreatePositions&list&true". */
function readFragment() {
    const [call, list = "", replace] = location.hash.split("&");
    if (call === "#onCreatePositions") createPositions(list, replace === "true");
}

drawReserves(map, reserves.features);
if (reserves.features.some(one => one.properties.limits === "approximate"))
    document.getElementById("approximate").hidden = false;
else
    map.attributionControl.addAttribution("Réserves : OFB");

// Tiles are installed beside the local copy only. Asking a server for them would tell it where the
// user is.
if (location.protocol === "file:")
    L.tileLayer("tileData/{z}/{x}/{y}.png", { minZoom: 8, maxNativeZoom: 14 }).addTo(map);

map.on("dragstart popupopen", () => (following = false));

// A poor connection can lose a style sheet, without which the map is blank or in pieces.
if (location.protocol !== "file:") {
    for (const link of document.querySelectorAll("link[rel=stylesheet]"))
        if (!link.sheet?.cssRules.length) throw new Error("A style sheet is missing");
}

// Published last, so that the app can tell from them that the whole page works.
Object.assign(window, {
    setGPSPosition(lat, lng) {
        if (!Number.isFinite(lat) || !Number.isFinite(lng)) return;
        const first = !user;
        user = L.latLng(lat, lng);
        userMarker.setLatLng(user).addTo(map);
        if (following && first) centre(lagoonZoom);
        else if (following && map.options.maxBounds.contains(user))
            map.panInside(user, { padding: [120, 160] });
        tellApp();
    },

    showGPSMuted() {
        gpsMuted = true;
        notifyNoPosition();
    },

    centerUserLocationToMap() {
        if (!user) return notifyNoPosition();
        following = true;
        map.closePopup();
        centre(Math.max(map.getZoom(), lagoonZoom));
    },

    onMapBtnClick(lat, lng) {
        // Before this visit's first fix, the app offers where the user was during an earlier one.
        if (!user || !Number.isFinite(lat) || !Number.isFinite(lng)) return notifyNoPosition();
        tellApp({ sendPositionToApp: true, lat, lng });
        addSavedMarker(lat, lng);
        notify("Position gardée.");
        setTimeout(() => tellApp({ addedPositionComplete: true }), 250);
    },

    /** `list` is "lat,lng,lat,lng..."; with `replace` it stands for all the markers shown. */
    createPositions(list, replace) {
        if (replace) savedMarkers.clearLayers();
        const numbers = list.split(",").map(parseFloat);
        for (let i = 0; i + 1 < numbers.length; i += 2) {
            if (Number.isFinite(numbers[i]) && Number.isFinite(numbers[i + 1]))
                addSavedMarker(numbers[i], numbers[i + 1]);
        }
    },
});

addEventListener("hashchange", readFragment);
readFragment();
