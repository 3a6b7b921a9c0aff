// SPDX-License-Identifier: GPL-3.0-or-later
// The core until the WebAssembly one is bound: it logs what it is asked and draws nothing. So
// that the windows can be used, it closes the dialogs whose OK the core would close.
import type { CommandName, CoreApi, CoreHost, FormFields, FormName, UiEvent } from "./CoreApi.ts";

const closedByOk: Partial<Record<FormName, string>> = { frmEdit: "cmdOK", frmLoad: "cmdOK", frmSave: "cmdOK" };

export class StubCore implements CoreApi {
    private host: CoreHost | null = null;
    readonly calls: { call: string; detail: unknown }[] = [];

    private log(call: string, detail: unknown) {
        this.calls.push({ call, detail });
        console.info(`[core] ${call}`, detail);
    }

    async start(host: CoreHost, pixelRatio: number): Promise<void> {
        this.host = host;
        this.log("start", { pixelRatio });
    }

    setPixelRatio(pixelRatio: number): void {
        this.log("setPixelRatio", { pixelRatio });
    }

    async event(event: UiEvent): Promise<void> {
        this.log("event", event);
        if (closedByOk[event.form] === event.control && event.kind === "click") this.host?.closeDialog(event.form);
    }

    async enter(form: FormName, control: string, fields: FormFields): Promise<boolean> {
        this.log("enter", { form, control, fields });
        return true;
    }

    async dialogOpened(form: FormName, fields: FormFields): Promise<void> {
        this.log("dialogOpened", { form, fields });
    }

    async dialogClosed(form: FormName): Promise<void> {
        this.log("dialogClosed", { form });
    }

    async command(name: CommandName): Promise<void> {
        this.log("command", { name });
    }
}
