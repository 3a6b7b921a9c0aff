// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the core's runs step by step, as the desktop does, from the browser's event loop. Between
// steps the core has done its work; a yield lets the page paint and answer the pupil, but only
// every few milliseconds, so that a drawing runs at full speed and a long run still shows at many
// frames a second. A run started while another waits at a yield (a tap in the middle of a
// drawing) runs to its end before the first goes on, as a click inside the desktop's yield does.
// While the first figure is drawn the driver holds the frames back, as the desktop's first frame
// does: the page paints once, with the figure whole; a message box ends the hold.
import type { CoreRun, MessageBoxStep, RunResults } from "./CoreModule.ts";

export interface RunServices {
    // The canvases to the screen, when the core has changed them.
    paint(): void;
    messageBox(box: MessageBoxStep): Promise<number>;
    // The bytes of a file, or the classic error number of why it cannot be opened.
    readFile(path: string): Promise<Uint8Array | number>;
    // 0, or the classic error number of the failed write.
    writeFile(path: string, bytes: Uint8Array): Promise<number>;
}

// How long the core may work before the page gets a frame.
const sliceMs = 12;

const nextFrame = () =>
    new Promise<void>((resolve) => {
        // A hidden page gets no animation frames: a timer then.
        if (document.visibilityState === "hidden") setTimeout(resolve, 0);
        else requestAnimationFrame(() => setTimeout(resolve, 0));
    });

export class RunDriver {
    private readonly stack: CoreRun[] = [];
    private sliceStart = performance.now();
    private waiting: (() => void)[] = [];
    private held = false;

    constructor(private readonly services: RunServices) {}

    // Whether a run is under way (its own or one it waits for).
    get running(): boolean {
        return this.stack.length > 0;
    }

    // No frame and no paint until release(), unless a message box comes first.
    hold() {
        this.held = true;
    }

    release() {
        this.held = false;
    }

    // Takes run to its end and gives what it found; nothing for null. The run object is freed at
    // its end.
    async take(run: CoreRun | null): Promise<RunResults | null> {
        if (!run) return null;
        // A run that starts from rest has a whole slice before its first frame.
        if (this.stack.length === 0) this.sliceStart = performance.now();
        this.stack.push(run);
        try {
            for (;;) {
                while (this.stack[this.stack.length - 1] !== run) await new Promise<void>((resolve) => this.waiting.push(resolve));
                const step = run.next();
                switch (step.kind) {
                    case "finished":
                        return run.results();
                    case "yield":
                        if (!this.held && performance.now() - this.sliceStart >= sliceMs) await this.breathe();
                        break;
                    case "tell":
                        this.release();
                        this.services.paint();
                        await this.services.messageBox(step.box);
                        this.sliceStart = performance.now();
                        break;
                    case "ask":
                        this.release();
                        this.services.paint();
                        run.answerButton(await this.services.messageBox(step.box));
                        this.sliceStart = performance.now();
                        break;
                    case "open": {
                        const read = await this.services.readFile(step.path);
                        if (typeof read === "number") run.answerError(read);
                        else run.answerOpened(read);
                        break;
                    }
                    case "close":
                        run.answerError(0);
                        break;
                    case "write":
                        run.answerError(await this.services.writeFile(step.path, step.bytes.slice()));
                        break;
                }
            }
        } finally {
            this.stack.splice(this.stack.indexOf(run), 1);
            run.delete();
            if (this.stack.length === 0 && !this.held) this.services.paint();
            const waiting = this.waiting;
            this.waiting = [];
            for (const resume of waiting) resume();
        }
    }

    private async breathe() {
        this.services.paint();
        await nextFrame();
        this.sliceStart = performance.now();
    }
}
