// SPDX-License-Identifier: GPL-3.0-or-later
// The seam to the core, with the last calls across it kept: what the windows asked of the core,
// for the tests and for a look from the console (figuran.core.calls).
import type { CommandName, CoreApi, CoreHost, FormFields, FormName, UiEvent, ViewGesture } from "./CoreApi.ts";

const mostCalls = 200;

export class RecordingCore implements CoreApi {
    readonly calls: { call: string; detail: unknown }[] = [];

    constructor(readonly inner: CoreApi) {}

    private record(call: string, detail: unknown) {
        this.calls.push({ call, detail });
        if (this.calls.length > mostCalls) this.calls.splice(0, this.calls.length - mostCalls);
    }

    start(host: CoreHost, pixelRatio: number): Promise<void> {
        this.record("start", { pixelRatio });
        return this.inner.start(host, pixelRatio);
    }

    setPixelRatio(pixelRatio: number): void {
        this.record("setPixelRatio", { pixelRatio });
        this.inner.setPixelRatio(pixelRatio);
    }

    event(event: UiEvent): Promise<void> {
        this.record("event", event);
        return this.inner.event(event);
    }

    enter(form: FormName, control: string, fields: FormFields): Promise<boolean> {
        this.record("enter", { form, control, fields });
        return this.inner.enter(form, control, fields);
    }

    dialogOpened(form: FormName, fields: FormFields): Promise<void> {
        this.record("dialogOpened", { form, fields });
        return this.inner.dialogOpened(form, fields);
    }

    dialogClosed(form: FormName): Promise<void> {
        this.record("dialogClosed", { form });
        return this.inner.dialogClosed(form);
    }

    command(name: CommandName): Promise<void> {
        this.record("command", { name });
        return this.inner.command(name);
    }

    viewGesture(gesture: ViewGesture): Promise<boolean> {
        // A drag's moves come at every frame: only its begin and end are kept.
        if (gesture.kind === "begin" || gesture.kind === "end" || gesture.kind === "wheel") this.record("viewGesture", gesture);
        return this.inner.viewGesture(gesture);
    }
}
