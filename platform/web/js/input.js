// Touch and mouse as one pointer (the first one down holds it until it lifts),
// Escape and the phone's back button (a history entry of our own) as the back
// key, and the page's visibility, reachability and size, all reported to the
// module between frames.
const DOWN = 0, MOVE = 1, UP = 2;

export function listen(canvas, module, page) {
    let holder = null;
    const at = (e) => {
        const box = canvas.getBoundingClientRect();
        return [(e.clientX - box.left) * canvas.width / box.width, (e.clientY - box.top) * canvas.height / box.height];
    };
    canvas.addEventListener('pointerdown', (e) => {
        e.preventDefault();
        if (holder !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;  // the left button alone, as on desktop
        holder = e.pointerId;
        canvas.setPointerCapture?.(e.pointerId);
        module._web_pointer(DOWN, ...at(e));
    });
    canvas.addEventListener('pointermove', (e) => {
        if (e.pointerId === holder) module._web_pointer(MOVE, ...at(e));
    });
    canvas.addEventListener('pointerup', (e) => {
        page.sound.unlock();  // the first pointerup is when a page may start sound
        if (e.pointerId !== holder) return;
        holder = null;
        module._web_pointer(UP, ...at(e));
    });
    canvas.addEventListener('pointercancel', (e) => {
        if (e.pointerId !== holder) return;
        holder = null;
        module._web_pointer(UP, -1e6, -1e6);  // lifted nowhere: nothing is tapped
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());

    window.addEventListener('keydown', (e) => {
        if (e.key === 'Escape') { e.preventDefault(); module._web_back(); }
    });
    // The back button takes the page back through an entry of our own, which is laid again at once.
    history.pushState({ oneroom: true }, '');
    window.addEventListener('popstate', () => {
        module._web_back();
        history.pushState({ oneroom: true }, '');
    });

    document.addEventListener('visibilitychange', () => {
        module._web_visibility(document.hidden ? 1 : 0);
        page.sound.setHidden(document.hidden);
        module._web_flush();
    });
    window.addEventListener('pagehide', () => module._web_flush());
    window.addEventListener('online', () => module._web_online(1));
    window.addEventListener('offline', () => module._web_online(0));
    window.addEventListener('resize', () => { page.fit(); module._web_resize(canvas.width, canvas.height); });
}
