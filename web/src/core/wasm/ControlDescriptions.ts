// SPDX-License-Identifier: GPL-3.0-or-later
// The descriptions of the controls of the dialogs the page makes itself (the worksheet's choices,
// the kind of picture to save), from the core's table (core/model/ControlTexts.h), which names
// the desktop's alike.
import type { CoreSession } from "./CoreModule.ts";

export function describeControls(session: CoreSession, form: string, controls: Record<string, HTMLElement>) {
    for (const entry of session.controlTexts()) {
        const element = entry.form === form ? controls[entry.control] : undefined;
        if (element && entry.description) element.setAttribute("aria-description", entry.description);
    }
}
