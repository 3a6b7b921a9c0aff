// SPDX-License-Identifier: GPL-3.0-or-later
// The browser folder: the pupil's figure files (*.usd, bytes) kept by the browser in IndexedDB,
// across reloads and offline. Each file is one record, written in one transaction: a write
// replaces a file whole or not at all, so no file is ever half written, also when two tabs save
// at once (the browser runs their transactions one after the other) or the storage is full
// (the transaction fails and the file keeps its old bytes).
// Names are compared as the classic file system compared them: without regard to case (and in
// Unicode's composed form); a file keeps the spelling it was last written with.

export interface FileFacts {
    name: string;
    size: number; // bytes
    modified: number; // milliseconds since 1970, the time of the last write
}

export type FolderErrorKind = "full" | "name" | "unavailable" | "failed";

export class FolderError extends Error {
    constructor(
        readonly kind: FolderErrorKind,
        message: string,
        readonly cause?: unknown,
    ) {
        super(message);
        this.name = "FolderError";
    }
}

// Messages the windows can show as they are.
export const folderMessages: Record<FolderErrorKind, string> = {
    full: "ブラウザの保存領域がいっぱいです。\nファイルは保存されませんでした（前に保存したファイルはそのままです）。\nいらないファイルを消してから、もう一度保存してください。",
    name: "ファイル名が正しくありません。",
    unavailable: "このブラウザでは、ファイルを保存できません。\n（プライベートブラウズでは保存できないことがあります。）",
    failed: "ファイルを保存できませんでした。",
};

interface FileRecord extends FileFacts {
    key: string;
    bytes: ArrayBuffer;
}

const databaseName = "figuran";
const storeName = "files";

export function fileKey(name: string): string {
    return name.normalize("NFC").toLowerCase();
}

function checkName(name: string) {
    // A name of the folder has no folders in it and nothing a file system refuses.
    if (!name || name.length > 255 || /[\\/:*?"<>|\u0000-\u001f]/.test(name) || /^\.+$/.test(name) || name !== name.trim())
        throw new FolderError("name", folderMessages.name);
}

function isQuotaError(error: unknown): boolean {
    return error instanceof DOMException && (error.name === "QuotaExceededError" || error.code === 22);
}

function requestDone<T>(request: IDBRequest<T>): Promise<T> {
    return new Promise((resolve, reject) => {
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

function transactionDone(transaction: IDBTransaction): Promise<void> {
    return new Promise((resolve, reject) => {
        transaction.oncomplete = () => resolve();
        transaction.onabort = () => reject(transaction.error ?? new DOMException("aborted", "AbortError"));
        transaction.onerror = (event) => {
            // The abort that follows tells the error; keep it from reaching the window as well.
            event.preventDefault();
        };
    });
}

function failure(error: unknown): FolderError {
    if (error instanceof FolderError) return error;
    if (isQuotaError(error)) return new FolderError("full", folderMessages.full, error);
    return new FolderError("failed", folderMessages.failed, error);
}

export class BrowserFolder {
    private opening: Promise<IDBDatabase> | null = null;

    constructor(private readonly name = databaseName) {}

    private database(): Promise<IDBDatabase> {
        if (!this.opening) {
            this.opening = new Promise<IDBDatabase>((resolve, reject) => {
                if (typeof indexedDB === "undefined") {
                    reject(new FolderError("unavailable", folderMessages.unavailable));
                    return;
                }
                const request = indexedDB.open(this.name, 1);
                request.onupgradeneeded = () => {
                    request.result.createObjectStore(storeName, { keyPath: "key" });
                };
                request.onsuccess = () => {
                    const db = request.result;
                    // Another tab that needs a newer database gets it: this one closes and opens
                    // again at its next use.
                    db.onversionchange = () => {
                        db.close();
                        this.opening = null;
                    };
                    db.onclose = () => {
                        this.opening = null;
                    };
                    resolve(db);
                };
                request.onerror = () => reject(new FolderError("unavailable", folderMessages.unavailable, request.error));
                request.onblocked = () => reject(new FolderError("unavailable", folderMessages.unavailable));
            });
            this.opening.catch(() => {
                this.opening = null;
            });
        }
        return this.opening;
    }

    private async run<T>(mode: IDBTransactionMode, work: (store: IDBObjectStore) => IDBRequest<T> | null): Promise<T | undefined> {
        try {
            const db = await this.database();
            const transaction = db.transaction(storeName, mode, { durability: "strict" });
            const request = work(transaction.objectStore(storeName));
            const done = transactionDone(transaction);
            const result = request ? await requestDone(request).catch(async (e) => {
                await done.catch(() => undefined);
                throw e;
            }) : undefined;
            await done;
            return result;
        } catch (error) {
            throw failure(error);
        }
    }

    // Every file, by name.
    async list(): Promise<FileFacts[]> {
        const records = ((await this.run("readonly", (store) => store.getAll())) ?? []) as FileRecord[];
        return records
            .map(({ name, size, modified }) => ({ name, size, modified }))
            .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
    }

    async facts(name: string): Promise<FileFacts | null> {
        const record = (await this.run("readonly", (store) => store.get(fileKey(name)))) as FileRecord | undefined;
        return record ? { name: record.name, size: record.size, modified: record.modified } : null;
    }

    // The file's bytes, or null when there is no such file.
    async read(name: string): Promise<Uint8Array | null> {
        const record = (await this.run("readonly", (store) => store.get(fileKey(name)))) as FileRecord | undefined;
        return record ? new Uint8Array(record.bytes) : null;
    }

    // Writes the file whole, replacing one of the same name. Rejects with a FolderError: "full"
    // when the browser's storage is full (nothing changed), "name" for a name no file can have.
    async write(name: string, bytes: Uint8Array, modified = Date.now()): Promise<void> {
        checkName(name);
        const copy = bytes.slice().buffer; // the caller may change its array afterwards
        const record: FileRecord = { key: fileKey(name), name, size: bytes.byteLength, modified, bytes: copy };
        await this.run("readwrite", (store) => store.put(record));
    }

    async remove(name: string): Promise<void> {
        await this.run("readwrite", (store) => store.delete(fileKey(name)));
    }

    // Asks the browser to keep the folder when space runs short (it may say no).
    async persist(): Promise<boolean> {
        try {
            return (await navigator.storage?.persist?.()) ?? false;
        } catch {
            return false;
        }
    }
}
