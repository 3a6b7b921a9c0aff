// SPDX-License-Identifier: GPL-3.0-or-later
// Copies between the browser folder and the device's own files, byte for byte: import through
// the file picker, export through the system's save dialog where the browser has one (the File
// System Access API), else as a download.

export interface PickedFile {
    name: string;
    bytes: Uint8Array;
    modified: number;
}

// Lets the pupil pick files of the device; resolves with their bytes (none when cancelled).
export function pickDeviceFiles(accept = ".usd"): Promise<PickedFile[]> {
    return new Promise((resolve, reject) => {
        const input = document.createElement("input");
        input.type = "file";
        input.accept = accept;
        input.multiple = true;
        input.className = "visually-hidden";
        input.tabIndex = -1;
        const finish = async () => {
            input.remove();
            try {
                const files = [...(input.files ?? [])];
                resolve(
                    await Promise.all(
                        files.map(async (f) => ({ name: f.name, bytes: new Uint8Array(await f.arrayBuffer()), modified: f.lastModified })),
                    ),
                );
            } catch (error) {
                reject(error);
            }
        };
        input.addEventListener("change", finish, { once: true });
        input.addEventListener("cancel", () => {
            input.remove();
            resolve([]);
        }, { once: true });
        document.body.append(input);
        input.click();
    });
}

interface SaveFilePickerWindow {
    showSaveFilePicker?: (options: {
        suggestedName?: string;
        types?: { description?: string; accept: Record<string, string[]> }[];
    }) => Promise<{ createWritable(): Promise<{ write(data: BufferSource | Blob): Promise<void>; close(): Promise<void> }> }>;
}

// Gives the bytes to the device. Resolves false when the pupil cancelled the save dialog.
export async function saveToDevice(suggestedName: string, bytes: Uint8Array, type = "application/octet-stream"): Promise<boolean> {
    const picker = (window as unknown as SaveFilePickerWindow).showSaveFilePicker;
    const extension = /\.[^.]+$/.exec(suggestedName)?.[0];
    if (picker) {
        try {
            const handle = await picker({
                suggestedName,
                types: extension ? [{ accept: { [type]: [extension] } }] : undefined,
            });
            const writable = await handle.createWritable();
            await writable.write(new Uint8Array(bytes));
            await writable.close();
            return true;
        } catch (error) {
            if (error instanceof DOMException && error.name === "AbortError") return false;
            // A picker that is there but refused (a managed device may forbid it): download.
        }
    }
    const url = URL.createObjectURL(new Blob([new Uint8Array(bytes)], { type }));
    const link = document.createElement("a");
    link.href = url;
    link.download = suggestedName;
    link.className = "visually-hidden";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
    return true;
}
