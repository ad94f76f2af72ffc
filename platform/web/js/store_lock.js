// One game per browser: the tab that plays holds a Web Lock named after its
// store for as long as it is open. Another tab finds it held and saves
// nothing until it takes it over (a steal) or the first tab closes (its wait
// in the lock's queue is answered). A tab whose lock is stolen waits in turn.
const UNKNOWN = 0, HELD = 1, ELSEWHERE = 2;

export class StoreLock {
    constructor() {
        this.locks = [];  // {name, state, waiting}; the module asks by index
    }

    // Starts holding name (asynchronously); returns the index the module asks with.
    hold(name) {
        const lock = { name, state: navigator.locks ? UNKNOWN : HELD, waiting: false };
        this.locks.push(lock);
        if (navigator.locks) {
            this.keep(lock, navigator.locks.request(name, { ifAvailable: true }, (granted) => {
                if (granted) return this.held(lock);
                lock.state = ELSEWHERE;
                this.wait(lock);
                return undefined;
            }));
        }
        return this.locks.length - 1;
    }

    state(index) { return this.locks[index]?.state ?? HELD; }

    takeOver(index) {
        const lock = this.locks[index];
        if (!lock || lock.state === HELD || !navigator.locks) return;
        this.keep(lock, navigator.locks.request(lock.name, { steal: true }, () => this.held(lock)));
    }

    // Held until the tab goes: the promise never settles.
    held(lock) {
        lock.state = HELD;
        return new Promise(() => {});
    }

    // A request of ours ends in an AbortError when another tab steals the lock.
    keep(lock, request) {
        request.catch((e) => {
            if (e?.name !== 'AbortError') { console.error(`store lock: ${e}`); return; }
            lock.state = ELSEWHERE;
            this.wait(lock);
        });
    }

    wait(lock) {
        if (lock.waiting) return;
        lock.waiting = true;
        this.keep(lock, navigator.locks.request(lock.name, () => { lock.waiting = false; return this.held(lock); }));
    }
}
