// The shipped fonts as woff2 subsets of the characters the scenes use: the
// main face, then Japanese, then Korean, as the desktop's fallback chain.
const FACES = [
    ['oneroom-sans', 'fonts/dejavu-sans.woff2'],
    ['oneroom-jp', 'fonts/droid-sans-fallback.woff2'],
    ['oneroom-ko', 'fonts/nanum-gothic.woff2'],
];

export function loadFonts() {
    return Promise.all(FACES.map(([family, url]) => {
        const face = new FontFace(family, `url(${url})`);
        document.fonts.add(face);
        return face.load();
    }));
}
