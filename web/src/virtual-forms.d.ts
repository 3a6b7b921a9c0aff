// SPDX-License-Identifier: GPL-3.0-or-later
// The module the build makes from the Designer forms and the desktop's tables (tools/build.ts).
declare module "virtual:forms" {
    import type { Command, FormFacts } from "./layout/FormTypes.ts";
    export interface ExtraChain {
        from: string;
        to: string;
        askCore?: boolean;
        whenFilled?: boolean;
    }
    export const facts: FormFacts[];
    export const commands: Command[]; // the commands the browser offers, in menu order
    export const extraChains: Record<string, ExtraChain[]>;
    export const keptDialogs: string[];
    export const modelessDialogs: string[];
    export const opens: Record<string, string>;
    export const closers: Record<string, string[]>;
}
